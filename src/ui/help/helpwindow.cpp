#include "ui/help/helpwindow.h"

#include "ui/help/helpbrowser.h"
#include "ui/help/helpcollection.h"
#include "ui/help/helpsearch.h"

#include <QAction>
#include <QApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{
// Results arrive sorted by score, so the cut keeps the best fifty.
constexpr int SearchResultLimit = 50;

QAction *addNamedAction(QToolBar *bar, const char *name, const QString &caption, const QKeySequence &keys)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // An empty key sequence, as the contents button passes, leaves the action without a shortcut.
    action->setShortcut(keys);
    return action;
}
} // namespace

THelpWindow::THelpWindow(const QString &collectionFile, QWidget *parent)
    : QMainWindow(parent), m_engine(new QHelpEngine(collectionFile, this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Guide méthodologique"));
    // An open guide does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1000, 700);
    // Closed by the keys of any secondary window.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    m_engine->setUsesFilterEngine(true);
    m_valid =
        m_engine->setupData() && m_engine->registeredDocumentations().contains(QLatin1String(HelpNamespace));

    m_browser = new THelpBrowser(*m_engine);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setAccessibleName(QStringLiteral("Page du guide"));

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    QHelpContentWidget *contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("contents"));
    contents->setAccessibleName(QStringLiteral("Sommaire"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &THelpWindow::showUrl);
    m_tabs->addTab(contents, QStringLiteral("Sommaire"));
    m_tabs->addTab(buildIndexTab(), QStringLiteral("Index"));
    m_tabs->addTab(buildSearchTab(), QStringLiteral("Recherche"));

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);
    buildActions();
    m_search = std::make_unique<THelpSearch>(*m_engine);
}

// Defined here because deleting m_search needs the complete THelpSearch type.
THelpWindow::~THelpWindow() = default;

bool THelpWindow::isValid() const
{
    return m_valid;
}

void THelpWindow::buildActions()
{
    QToolBar *bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("tbHelp"));
    bar->setMovable(false);
    QAction *back = addNamedAction(bar, "actHelpBack", QStringLiteral("Précédent"), QKeySequence::Back);
    QAction *forward =
        addNamedAction(bar, "actHelpForward", QStringLiteral("Suivant"), QKeySequence::Forward);
    QAction *home = addNamedAction(bar, "actHelpContents", QStringLiteral("Sommaire"), QKeySequence());
    QAction *print = addNamedAction(bar, "actHelpPrint", QStringLiteral("Imprimer..."), QKeySequence::Print);
    // There is no history yet. From here on the browser's backwardAvailable and forwardAvailable
    // signals switch the two actions on and off.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(home, &QAction::triggered, this, [this] { showUrl(contentsUrl()); });
    connect(print, &QAction::triggered, this, &THelpWindow::printPage);
}

QWidget *THelpWindow::buildIndexTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *label = new QLabel(QStringLiteral("Mot clé :"));
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("edIndexFilter"));
    m_indexFilter->setAccessibleName(QStringLiteral("Mot clé"));
    label->setBuddy(m_indexFilter);
    QHelpIndexWidget *index = m_engine->indexWidget();
    index->setObjectName(QStringLiteral("index"));
    index->setAccessibleName(QStringLiteral("Index"));
    // The index narrows with each character typed, and Enter in the field opens the entry that is
    // then current, so a keyword can be reached without leaving the keyboard.
    connect(m_indexFilter, &QLineEdit::textChanged, index,
            [index](const QString &text) { index->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link, const QString &) { showUrl(link.url); });
    // The index widget uses this signal when a keyword leads to several pages, and
    // documentActivated when it leads to one. The first page is opened without asking the user to
    // choose.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &links, const QString &) {
                if (!links.isEmpty())
                    showUrl(links.first().url);
            });
    layout->addWidget(label);
    layout->addWidget(m_indexFilter);
    layout->addWidget(index);
    return tab;
}

QWidget *THelpWindow::buildSearchTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *label = new QLabel(QStringLiteral("Rechercher :"));
    m_searchText = new QLineEdit;
    m_searchText->setObjectName(QStringLiteral("edSearch"));
    m_searchText->setAccessibleName(QStringLiteral("Rechercher"));
    label->setBuddy(m_searchText);
    auto *go = new QPushButton(QStringLiteral("Rechercher"));
    go->setObjectName(QStringLiteral("btnSearch"));
    m_searchResults = new QListWidget;
    m_searchResults->setObjectName(QStringLiteral("lstSearchResults"));
    m_searchResults->setAccessibleName(QStringLiteral("Pages trouvées"));
    // Shared by Enter in the field and by the button, so both start the same search.
    const auto run = [this] { search(m_searchText->text()); };
    connect(m_searchText, &QLineEdit::returnPressed, this, run);
    connect(go, &QPushButton::clicked, this, run);
    // The page address travels in the item's UserRole data, where search() stores it; the visible
    // text is only the title.
    connect(m_searchResults, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showUrl(item->data(Qt::UserRole).toUrl()); });
    layout->addWidget(label);
    layout->addWidget(m_searchText);
    layout->addWidget(go);
    layout->addWidget(m_searchResults);
    return tab;
}

void THelpWindow::search(const QString &text)
{
    // Shows the query in the field when the search is started from code. Setting the text does not
    // emit returnPressed, so the search does not start itself again.
    m_searchText->setText(text);
    m_searchResults->clear();
    const QList<HelpSearchHit> results = m_search->search(text);
    for (const HelpSearchHit &result : results.mid(0, SearchResultLimit)) {
        // Giving the list as parent both appends the item and hands over its ownership; clear()
        // deletes it at the next search.
        auto *item = new QListWidgetItem(result.title, m_searchResults);
        item->setData(Qt::UserRole, result.url);
    }
    if (results.isEmpty())
        new QListWidgetItem(QStringLiteral("Aucune page trouvée."), m_searchResults);
}

QUrl THelpWindow::topicUrl(int contextId) const
{
    // The engine looks identifiers up as text, so context 10605 is searched as "10605". When
    // several pages share an identifier, the first is taken.
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(QString::number(contextId));
    return links.isEmpty() ? QUrl() : links.first().url;
}

QUrl THelpWindow::pageUrl(const QString &path) const
{
    // The slash at the end of the base matters: without it, resolving "etape1.html#nature" would
    // replace the folder instead of adding to it. A path that is already a complete address is
    // returned as it is.
    return QUrl(QStringLiteral("qthelp://%1/%2/")
                    .arg(QLatin1String(HelpNamespace), QLatin1String(HelpVirtualFolder)))
        .resolved(QUrl(path));
}

QUrl THelpWindow::contentsUrl() const
{
    return pageUrl(QStringLiteral("index.html"));
}

void THelpWindow::showUrl(const QUrl &url)
{
    m_browser->setSource(url);
    followModalDialog();
    show();
    raise();
    activateWindow();
}

void THelpWindow::followModalDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == this || (modal && isAncestorOf(modal)))
        return; // the guide's own print dialog
    setOwner(modal);
}

void THelpWindow::setOwner(QWidget *owner)
{
    if (parentWidget() == owner)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    const QRect where = geometry();
    // Shown unless closed: a dialog that hides hides its windows with it first.
    const bool shown = !isHidden();
    // Reparenting hides a window: it comes back where it was.
    setParent(owner, windowFlags() | Qt::Window);
    if (owner)
        owner->installEventFilter(this);
    setGeometry(where);
    if (shown)
        show();
}

bool THelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog is closing (or going away): the guide stays open, on its own.
    if (watched == parentWidget() && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        setOwner(nullptr);
    return QMainWindow::eventFilter(watched, event);
}

void THelpWindow::printPage()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimer la page"));
    // Cancelling the dialog prints nothing; otherwise the browser prints the current page with the
    // chosen settings.
    if (dialog.exec() == QDialog::Accepted)
        m_browser->print(&printer);
}

} // namespace gx::ui
