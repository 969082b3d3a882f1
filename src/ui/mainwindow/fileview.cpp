#include "ui/mainwindow/fileview.h"

#include "ui/controls/checkstyleaccessible.h"
#include "ui/controls/enterclicks.h"
#include "ui/mainwindow/aboutpage.h"
#include "ui/mainwindow/newprojectpage.h"
#include "ui/mainwindow/svgpicture.h"
#include "ui/mainwindow/versionslist.h"
#include "ui/resources/resources.h"

#include <QAction>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

enum Page { InfoPage = 0, NewProject = 1, RecentPage = 2, AboutInfoPage = 3, PageCount };

// The menu column keeps the ribbon's blue; its buttons read white on it.
const char *const MenuStyle = "#fileViewMenu { background: #1f4e79; }"
                              "#fileViewMenu QToolButton { color: white; border: 2px solid transparent;"
                              " padding: 4px 8px; text-align: left; }"
                              "#fileViewMenu QToolButton:hover { background: #2a6099; }"
                              "#fileViewMenu QToolButton:checked { background: #3a76b5; }"
                              "#fileViewMenu QToolButton:focus { border: 2px solid #ffd75e; }"
                              "#fileViewMenu QToolButton:disabled { color: #8fa8c0; }";

// A page's title, as large as the one of "Nouveau projet".
QFont titleFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 1.6);
    return font;
}

} // namespace

FileView::FileView(const Commands &commands, QWidget *parent)
    : QWidget(parent), m_menu(new QVBoxLayout), m_pages(new QStackedWidget(this)),
      m_newProject(new NewProjectPage(this)), m_about(new AboutPage(this))
{
    setObjectName(QStringLiteral("dxRibbonBackstageView1"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *menu = new QWidget(this);
    menu->setObjectName(QStringLiteral("fileViewMenu"));
    menu->setAttribute(Qt::WA_StyledBackground);
    menu->setStyleSheet(QString::fromLatin1(MenuStyle));
    menu->setFixedWidth(200);
    menu->setLayout(m_menu);
    m_menu->setContentsMargins(0, 8, 0, 8);
    m_menu->setSpacing(2);

    auto *back = new QToolButton(menu);
    back->setObjectName(QStringLiteral("btnFileViewBack"));
    back->setText(QStringLiteral("← Retour"));
    back->setAccessibleName(QStringLiteral("Retour"));
    back->setToolTip(QStringLiteral("Revenir au projet"));
    back->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(back, &QToolButton::clicked, this, &FileView::backRequested);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FileView::backRequested);
    m_menu->addWidget(back);
    m_menu->addSpacing(10);

    for (QAction *a : {commands.save, commands.saveAs, commands.open, commands.close})
        m_menu->addWidget(commandButton(a));
    m_menu->addSpacing(10);
    m_menu->addWidget(
        pageButton(QStringLiteral("btnInfo"), QStringLiteral("Info"), QStringLiteral("info"), InfoPage));
    m_menu->addWidget(pageButton(QStringLiteral("btnRecents"), QStringLiteral("Récents"),
                                 QStringLiteral("open"), RecentPage));
    m_menu->addWidget(pageButton(QStringLiteral("btnNouveauProjet"), QStringLiteral("Nouveau projet"),
                                 QStringLiteral("new"), NewProject));
    m_menu->addWidget(pageButton(QStringLiteral("btnAPropos"), QStringLiteral("À propos"),
                                 QStringLiteral("info"), AboutInfoPage));
    m_menu->addSpacing(10);
    m_menu->addWidget(commandButton(commands.quit));
    m_menu->addStretch(1);
    layout->addWidget(menu);

    m_pages->addWidget(buildInfoPage());
    m_pages->addWidget(m_newProject);
    m_pages->addWidget(buildRecentPage());
    m_pages->addWidget(m_about);
    layout->addWidget(m_pages, 1);
    // Enter on a command or a page does what a click does; "Créer" too.
    clickOnEnterBelow(this);
}

// The page buttons exclude each other by hand: in a button group Qt keeps only the checked one in
// the Tab order, and the other pages could be reached only by the arrow keys.
void FileView::choosePage(int page)
{
    for (int p = 0; p < PageCount; ++p)
        m_pageButtons[p]->setChecked(p == page);
    m_pages->setCurrentIndex(page);
}

QToolButton *FileView::commandButton(QAction *action)
{
    auto *button = new QToolButton(this);
    // The button takes its text, icon, tool tip and enabled state from the action, follows later
    // changes, and triggers it when clicked. The accessible name below is copied once and does not
    // follow.
    button->setDefaultAction(action);
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setAccessibleName(action->text());
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(22, 22));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QToolButton *FileView::pageButton(const QString &name, const QString &text, const QString &icon, int page)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(text);
    button->setIcon(mainIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pageButtons[page] = button;
    markExclusiveChoice(button);
    connect(button, &QToolButton::clicked, this, [this, page] { choosePage(page); });
    return button;
}

QWidget *FileView::buildInfoPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("bvtsInfo"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(0);

    m_editionPicture = new SvgPicture(page);
    m_editionPicture->setObjectName(QStringLiteral("imgInfoEdition"));
    m_editionPicture->setAccessibleName(QStringLiteral("Image de l'édition"));
    m_editionPicture->setMinimumHeight(200);
    layout->addWidget(m_editionPicture, 3);

    auto *band = new QWidget(page);
    band->setObjectName(QStringLiteral("infoBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#infoBand { background: #1b2631; } #infoBand QLabel { color: white; }"
                                       " #infoBand QLabel a { color: white; }"));
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(16, 10, 16, 10);
    m_link = new QLabel(band);
    m_link->setObjectName(QStringLiteral("lnkProgrammes"));
    m_link->setAccessibleName(QStringLiteral("Programmes en Efficacité Énergétique"));
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_link->setOpenExternalLinks(false);
    connect(m_link, &QLabel::linkActivated, this,
            [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
    bandLayout->addWidget(m_link);
    bandLayout->addStretch(1);
    // Selectable, so that a reviewer can copy the code a printed report is compared with.
    m_fingerprint = new QLabel(band);
    m_fingerprint->setObjectName(QStringLiteral("lblEmpreinte"));
    m_fingerprint->setAccessibleName(QStringLiteral("Empreinte du projet"));
    m_fingerprint->setTextFormat(Qt::PlainText);
    m_fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_fingerprint->hide();
    bandLayout->addWidget(m_fingerprint);
    bandLayout->addSpacing(24);
    m_version = new QLabel(band);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    bandLayout->addWidget(m_version);
    layout->addWidget(band);
    layout->addSpacing(12);
    m_versions = new VersionsList(page);
    layout->addWidget(m_versions, 2);

    auto *logo = new SvgPicture(page);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setAccessibleName(QStringLiteral("Logo"));
    logo->load(mainPicturePath(QStringLiteral("logo")));
    logo->setFixedHeight(72);
    connect(logo, &SvgPicture::clicked, this, &FileView::logoClicked);
    layout->addSpacing(16);
    layout->addWidget(logo, 0);
    layout->addStretch(1);
    return page;
}

QWidget *FileView::buildRecentPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("bvtsRecents"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 16, 24, 16);
    auto *title = new QLabel(QStringLiteral("Projets récents"), page);
    title->setObjectName(QStringLiteral("lblRecentsTitre"));
    title->setFont(titleFont(title->font()));
    layout->addWidget(title);

    m_recent = new QListWidget(page);
    m_recent->setObjectName(QStringLiteral("lstProjetsRecents"));
    m_recent->setAccessibleName(QStringLiteral("Projets récents"));
    m_recent->setIconSize(QSize(22, 22));
    m_recent->setSpacing(2);
    // Lets the view measure one item and reuse the size. This holds because each entry has two
    // lines and the same icon size.
    m_recent->setUniformItemSizes(true);
    // One click opens, as in the file view of office programs; Enter opens the current one. Where the
    // style already opens on one click, its activation is the click.
    connect(m_recent, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        emit recentProjectRequested(item->data(Qt::UserRole).toString());
    });
    // Without this test, such a style would emit the request twice for a single click.
    if (!m_recent->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, m_recent))
        connect(m_recent, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
            emit recentProjectRequested(item->data(Qt::UserRole).toString());
        });
    layout->addWidget(m_recent, 1);

    m_recentNote = new QLabel(page);
    m_recentNote->setObjectName(QStringLiteral("lblRecentsNote"));
    m_recentNote->setWordWrap(true);
    // Paths are shown as they are: a "<" or "&" in a file name is not read as markup.
    m_recentNote->setTextFormat(Qt::PlainText);
    layout->addWidget(m_recentNote);
    return page;
}

// Rebuilds the whole list at each call. The first argument holds the files to show, the second
// those just removed because they could not be found, which are only mentioned in the note.
void FileView::setRecentProjects(const QStringList &files, const QStringList &dropped)
{
    m_recent->clear();
    for (const QString &file : files) {
        const QFileInfo info(file);
        // The name first, where the eye looks for it; the folder below (from the home folder, as
        // "~/Documents") tells projects of the same name apart.
        QString folder = info.absolutePath();
        const QString home = QDir::homePath();
        // The slash keeps a folder that merely begins like the home folder from being shortened.
        // With home "/home/al", "/home/al/Documents" becomes "~/Documents" and "/home/alice" stays
        // whole; the home folder itself becomes "~".
        if (folder == home || folder.startsWith(home + QLatin1Char('/')))
            folder = QLatin1Char('~') + folder.mid(home.size());
        // Only the last suffix is removed, so a file named "plan.v2.abc" is listed as "plan.v2".
        auto *item = new QListWidgetItem(
            mainIcon(QStringLiteral("open")),
            info.completeBaseName() + QLatin1Char('\n') + QDir::toNativeSeparators(folder), m_recent);
        // The unchanged path is what recentProjectRequested sends; the visible text is shortened
        // and could not be turned back into a path.
        item->setData(Qt::UserRole, file);
        item->setToolTip(QDir::toNativeSeparators(file));
        // Screen readers get the plain file name instead of the two-line text.
        item->setData(Qt::AccessibleTextRole, info.fileName());
    }
    if (files.isEmpty())
        m_recentNote->setText(QStringLiteral("Aucun projet récent : les projets ouverts ou enregistrés "
                                             "s'ajoutent à cette liste."));
    else
        m_recentNote->clear();
    // Replaces whatever was set above, so when the list is empty and files were dropped, only the
    // dropped files are mentioned.
    if (!dropped.isEmpty()) {
        QStringList names;
        for (const QString &file : dropped)
            names << QDir::toNativeSeparators(file);
        // The first argument fills both %1 places, giving "Retiré ... introuvable" for one file
        // and "Retirés ... introuvables" for two. Passing both arguments in one call keeps a "%1"
        // inside a path from being replaced in turn.
        m_recentNote->setText(
            QStringLiteral("Retiré%1 de la liste, car introuvable%1 : %2")
                .arg(dropped.size() > 1 ? QStringLiteral("s") : QString(), names.join(QStringLiteral(", "))));
    }
    // An empty note is hidden so that it takes no room under the list.
    m_recentNote->setVisible(!m_recentNote->text().isEmpty());
}

void FileView::showRecentPage()
{
    choosePage(RecentPage);
}

void FileView::showInfoPage()
{
    choosePage(InfoPage);
}

void FileView::showNewProjectPage()
{
    choosePage(NewProject);
}

void FileView::focusPageButton()
{
    m_pageButtons[m_pages->currentIndex()]->setFocus(Qt::OtherFocusReason);
}

bool FileView::infoPageShown() const
{
    return m_pages->currentIndex() == InfoPage;
}

void FileView::setEditionPicture(const QByteArray &svg)
{
    // Takes the SVG document itself, not a file path.
    m_editionPicture->loadData(svg);
}

void FileView::setVersion(const QString &version)
{
    m_version->setText(QStringLiteral("Version : ") + version);
}

void FileView::setFingerprint(const QString &fingerprint)
{
    m_fingerprint->setText(QStringLiteral("Empreinte du projet : ") + fingerprint);
    m_fingerprint->setVisible(!fingerprint.isEmpty());
}

// Offers the link only for a complete http or https address and hides the label otherwise. An
// accepted address is percent-encoded and then HTML-escaped, so an "&" or a quote in it cannot
// break the href attribute.
void FileView::setProgramsAddress(const QString &address)
{
    // No link rather than one that leads nowhere: only a web address of the deployment is offered.
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing makes a malformed address invalid. An empty text, a bare name without a
    // scheme, or a scheme such as file or mailto also fails. QUrl lowers the scheme, so "HTTPS" is
    // accepted.
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    m_link->setVisible(web);
    if (!web) {
        // Also drops the link of an earlier call, so that no old address stays behind in the
        // hidden label.
        m_link->clear();
        return;
    }
    // Light on the dark band, where the usual link blue cannot be read.
    m_link->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#cfe8ff\">Programmes en Efficacité Énergétique</a>")
            .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped()));
}

} // namespace gx::ui
