/*
 * Builds one ribbon group: a row of large buttons above a centred caption. Buttons are appended in
 * call order and driven by their actions. Their accessible names are kept as plain text, without
 * mnemonic marks or line breaks, and follow later changes of the action.
 */
#include "ui/ribbon/ribbongroup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

// "&Ouvrir" and two-line captions read as one plain name.
QString plainCaption(QString text)
{
    // Doubled ampersands stand for a real one, so they are set aside before the single marks go:
    // "&Couper && coller" ends as "Couper & coller". The final simplified() turns a line break
    // into one space.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

} // namespace

RibbonGroup::RibbonGroup(const QString &caption, QWidget *parent)
    : QFrame(parent), m_buttons(new QHBoxLayout), m_caption(new QLabel(caption, this))
{
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    m_buttons->setSpacing(2);
    // The stretch factor gives spare height to the buttons, leaving the caption at the bottom.
    layout->addLayout(m_buttons, 1);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setObjectName(QStringLiteral("ribbonGroupCaption"));
    layout->addWidget(m_caption);
}

QString RibbonGroup::caption() const
{
    return m_caption->text();
}

QToolButton *RibbonGroup::addLargeAction(QAction *action, int iconSize)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    // Lets the button fill the height of the row.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setAccessibleName(plainCaption(action->text()));
    // With the button as context, the connection ends when the button is destroyed, so the lambda
    // never runs on a dead pointer.
    connect(action, &QAction::changed, button,
            [button, action] { button->setAccessibleName(plainCaption(action->text())); });
    m_buttons->addWidget(button);
    return button;
}

} // namespace gx::ui
