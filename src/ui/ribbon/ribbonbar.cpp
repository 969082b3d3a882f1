#include "ui/ribbon/ribbonbar.h"

#include "ui/ribbon/applicationbutton.h"
#include "ui/ribbon/ribbongroup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

// Name of the dynamic property in which a group holds its separator.
const char *const SeparatorProperty = "ribbonSeparator";

QFrame *makeSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The groups side by side at their full width: on a narrow window the row scrolls sideways (Tab
// scrolls to the button it reaches) rather than cutting the buttons' captions.
class GroupsScroller final : public QScrollArea
{
public:
    explicit GroupsScroller(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("ribbonGroupsScroller"));
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Tab goes through the buttons themselves; the row scrolls to the one reached.
        setFocusPolicy(Qt::NoFocus);
    }
    void hold(QWidget *panel)
    {
        setWidget(panel);
        // A group shown or hidden changes the row's width.
        panel->installEventFilter(this);
        fit();
    }
    QSize sizeHint() const override
    {
        const QSize inner = widget() ? widget()->sizeHint() : QSize();
        return {inner.width(), inner.height() + barRoom()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        fit();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            fit();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // The row as wide as its buttons' captions need, or as the window when that is wider.
    void fit()
    {
        if (QWidget *panel = widget())
            panel->resize(std::max(viewport()->width(), panel->sizeHint().width()), viewport()->height());
    }
    // The bar's height is kept whether it shows or not, so that the pages do not move when the
    // window is narrowed.
    int barRoom() const { return horizontalScrollBar()->sizeHint().height(); }
};

} // namespace

RibbonBar::RibbonBar(QWidget *parent)
    : QWidget(parent), m_applicationButton(new ApplicationButton(this)), m_quickAccess(new QHBoxLayout),
      m_tabs(new QTabBar(this)), m_groups(new QHBoxLayout)
{
    setObjectName(QStringLiteral("dxRibbon1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 4, 0);
    top->setSpacing(4);
    m_applicationButton->setObjectName(QStringLiteral("btnFichier"));
    m_applicationButton->setMinimumSize(72, 26);
    // The application button stands out from the tabs, as in the file view it opens.
    connect(m_applicationButton, &QToolButton::clicked, this, &RibbonBar::applicationButtonClicked);
    top->addWidget(m_applicationButton);
    m_quickAccess->setSpacing(0);
    top->addLayout(m_quickAccess);
    top->addSpacing(12);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    top->addWidget(m_tabs, 0, Qt::AlignBottom);
    top->addStretch(1);
    layout->addLayout(top);

    auto *groupsPanel = new QFrame(this);
    groupsPanel->setObjectName(QStringLiteral("ribbonGroups"));
    groupsPanel->setFrameShape(QFrame::StyledPanel);
    groupsPanel->setMinimumHeight(100);
    m_groups->setParent(nullptr);
    groupsPanel->setLayout(m_groups);
    m_groups->setContentsMargins(2, 2, 2, 2);
    m_groups->setSpacing(0);
    m_groups->addStretch(1);
    auto *scroller = new GroupsScroller(this);
    scroller->hold(groupsPanel);
    layout->addWidget(scroller);
}

void RibbonBar::setApplicationButtonText(const QString &text)
{
    m_applicationButton->setText(text);
    m_applicationButton->setAccessibleName(text);
}

QToolButton *RibbonBar::addQuickAccessAction(QAction *action)
{
    auto *button = new QToolButton(this);
    // The button takes its text, icon and enabled state from the action and triggers it when
    // clicked.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    // The action needs its object name before this call, since the button's name is built from it
    // once: "Save" gives "btnSave".
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setAccessibleName(action->text());
    m_quickAccess->addWidget(button);
    return button;
}

void RibbonBar::addTab(const QString &caption)
{
    m_tabs->addTab(caption);
    // The whole tab bar is named after the tab added last.
    m_tabs->setAccessibleName(caption);
}

RibbonGroup *RibbonBar::addGroup(const QString &objectName, const QString &caption)
{
    auto *group = new RibbonGroup(caption, this);
    group->setObjectName(objectName);
    // With only the stretch, the count is 1: the first group goes to 0 and its separator to 1. The
    // count is then 3, so the next group goes to 2.
    const int at = m_groups->count() - 1; // before the closing stretch
    m_groups->insertWidget(at, group);
    QFrame *separator = makeSeparator(this);
    // Stored as a QObject pointer, the same type setGroupVisible asks for; the variant does not
    // own the separator, whose parent is the ribbon.
    group->setProperty(SeparatorProperty, QVariant::fromValue<QObject *>(separator));
    m_groups->insertWidget(at + 1, separator);
    return group;
}

void RibbonBar::setGroupVisible(RibbonGroup *group, bool visible)
{
    group->setVisible(visible);
    // A group without the property yields a null pointer here, and only the group itself changes.
    if (auto *separator = qobject_cast<QWidget *>(group->property(SeparatorProperty).value<QObject *>()))
        separator->setVisible(visible);
}

} // namespace gx::ui
