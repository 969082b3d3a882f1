#include "ui/dialogs/recovery/frmrecovery.h"

#include "core/project/project.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

// The order must match the header labels set in the constructor. ColState has to stay last,
// because fill() also uses it as the number of columns with a fixed width.
enum Column { ColProject, ColOriginal, ColTime, ColOriginalState, ColState, ColumnCount };

// Joins the file name without its last suffix and the file number: "Ecole.v2.xyz" with number 123
// gives "Ecole.v2 — n° 123". Without a number the name stands alone.
QString projectTitle(const RecoveryItem &item)
{
    const QString original = item.entry.info.originalPath;
    const QString name = original.isEmpty() ? QStringLiteral("Projet jamais enregistré")
                                            : QFileInfo(original).completeBaseName();
    QString number = item.entry.info.noDossier;
    // A project that could be read has the last word on its number, even an empty one; the entry's
    // information serves for unreadable copies.
    if (item.project)
        number = item.project->NoDossier();
    return number.isEmpty() ? name : name + QStringLiteral(" — n° ") + number;
}

QString copyTime(const QDateTime &time)
{
    return QLocale(QLocale::French, QLocale::Canada)
        .toString(time.toLocalTime(), QStringLiteral("d MMM yyyy, HH:mm:ss"));
}

} // namespace

std::vector<RecoveryItem> RecoveryItem::read(const TGxTavProjectContext &context,
                                             const std::vector<TGxRecoveryEntry> &entries)
{
    std::vector<RecoveryItem> items;
    for (const TGxRecoveryEntry &entry : entries) {
        RecoveryItem item;
        item.entry = entry;
        // A failed read leaves the project null and still adds the item, so the copy is listed
        // with its reason and can be deleted.
        item.project = TGxRecoveryStore::Read(context, entry, item.reason);
        // The item owns its project through a unique_ptr, so it can be moved but not copied.
        items.push_back(std::move(item));
    }
    return items;
}

QString originalFileState(const TGxRecoveryEntry &entry)
{
    // The tests go from least to most known: without information neither the path nor the saved
    // time can be used, and without a path there is no file to look for.
    if (!entry.hasInfo)
        return QStringLiteral("Inconnu (renseignements de la copie illisibles)");
    if (entry.info.originalPath.isEmpty())
        return QStringLiteral("Aucun (projet jamais enregistré)");
    const QFileInfo original(entry.info.originalPath);
    if (!original.exists())
        return QStringLiteral("Introuvable");
    // Only the times are compared, not the contents. A file stamped exactly at savedAt counts as
    // unchanged; one stamped a second later counts as modified.
    return original.lastModified().toUTC() > entry.info.savedAt ? QStringLiteral("Modifié après la copie")
                                                                : QStringLiteral("Inchangé depuis la copie");
}

TfrmRecovery::TfrmRecovery(std::vector<RecoveryItem> items, std::function<bool(const QString &)> confirm,
                           QWidget *parent)
    : QDialog(parent), m_items(std::move(items)), m_confirm(std::move(confirm))
{
    setObjectName(QStringLiteral("frmRecovery"));
    setWindowTitle(QStringLiteral("Récupération de projets"));
    auto *layout = new QVBoxLayout(this);

    m_intro = new QLabel(QStringLiteral("Le programme s’est arrêté avant que ces projets soient enregistrés. "
                                        "Voici les copies de récupération qu’il en a gardées."),
                         this);
    m_intro->setObjectName(QStringLiteral("lblRecoveryIntro"));
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvRecoveryCopies"));
    m_list->setAccessibleName(QStringLiteral("Copies de récupération"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setHeaderLabels({QStringLiteral("Projet"), QStringLiteral("Fichier d’origine"),
                             QStringLiteral("Copie du"), QStringLiteral("Fichier d’origine depuis la copie"),
                             QStringLiteral("État de la copie")});
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);
    m_intro->setBuddy(m_list);

    auto *buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(QStringLiteral("&Rétablir"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("btnRecoveryRestore"));
    m_restore->setAccessibleName(QStringLiteral("Rétablir"));
    m_delete = buttons->addButton(QStringLiteral("&Supprimer"), QDialogButtonBox::DestructiveRole);
    m_delete->setObjectName(QStringLiteral("btnRecoveryDelete"));
    m_delete->setAccessibleName(QStringLiteral("Supprimer"));
    m_later = buttons->addButton(QStringLiteral("&Plus tard"), QDialogButtonBox::RejectRole);
    m_later->setObjectName(QStringLiteral("btnRecoveryLater"));
    m_later->setAccessibleName(QStringLiteral("Plus tard"));
    layout->addWidget(buttons);

    connect(m_restore, &QPushButton::clicked, this, &TfrmRecovery::restore);
    connect(m_delete, &QPushButton::clicked, this, &TfrmRecovery::remove);
    connect(m_later, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TfrmRecovery::updateButtons);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_restore->isEnabled())
            restore();
    });

    fill();
    // Wide enough for every column whole, but no wider than the screen: on a laptop the list scrolls.
    resize(QSize(1240, 360).boundedTo(screen()->availableGeometry().size()));
}

// Defined here, where project.h is included, because destroying the items needs the complete
// project type that the header only declares.
TfrmRecovery::~TfrmRecovery() = default;

// Rebuilds the rows in the order of m_items. Sorting the list or skipping an item would make
// currentIndex() point at the wrong copy.
void TfrmRecovery::fill()
{
    m_list->clear();
    for (const RecoveryItem &item : m_items) {
        auto *row = new QTreeWidgetItem(m_list);
        row->setText(ColProject, projectTitle(item));
        row->setText(ColOriginal, item.entry.info.originalPath.isEmpty()
                                      ? QStringLiteral("—")
                                      : QDir::toNativeSeparators(item.entry.info.originalPath));
        row->setText(ColTime, copyTime(item.entry.info.savedAt));
        row->setText(ColOriginalState, originalFileState(item.entry));
        row->setText(ColState, item.project ? QStringLiteral("Peut être rétablie")
                                            : QStringLiteral("Illisible : ") + item.reason);
        for (int column = 0; column < ColumnCount; ++column)
            row->setToolTip(column, row->text(column));
    }
    // Long paths are cut in the middle (whole in the tooltip) so that every column stays in view.
    const int widths[ColState] = {260, 290, 175, 215};
    // The four widths add up to 940, which leaves roughly 300 of the initial 1240 for the
    // stretched last column.
    for (int column = 0; column < ColState; ++column)
        m_list->setColumnWidth(column, widths[column]);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // Needed for an empty list, where no row gets selected and both buttons must be disabled.
    updateButtons();
}

int TfrmRecovery::currentIndex() const
{
    return m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
}

void TfrmRecovery::updateButtons()
{
    const int index = currentIndex();
    // An unreadable copy cannot be restored but can still be deleted.
    m_restore->setEnabled(index >= 0 && m_items[index].project != nullptr);
    m_delete->setEnabled(index >= 0);
}

// The pointer leads into the dialog's own vector, so it must be used while the dialog exists.
RecoveryItem *TfrmRecovery::chosen()
{
    return m_chosen >= 0 ? &m_items[m_chosen] : nullptr;
}

void TfrmRecovery::restore()
{
    const int index = currentIndex();
    if (index < 0 || !m_items[index].project)
        return;
    // Set before accept(), so that chosen() already answers when the dialog returns to its caller.
    m_chosen = index;
    accept();
}

void TfrmRecovery::remove()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    const QString question =
        QStringLiteral("Supprimer la copie de récupération de « %1 »? Les modifications qu’elle contient "
                       "seront perdues.")
            .arg(projectTitle(m_items[index]));
    // Without a confirm function the deletion goes ahead unasked; a refusal leaves both copy and
    // list untouched.
    if (m_confirm && !m_confirm(question))
        return;
    TGxRecoveryStore::Remove(m_items[index].entry.copyPath);
    // Later items move down one place: after erasing index 1 of three, the former index 2 becomes
    // 1. The list must therefore be refilled before any index is read again.
    m_items.erase(m_items.begin() + index);
    fill();
    // With nothing left to choose the dialog closes as rejected, and chosen() gives null.
    if (m_items.empty())
        reject();
}

} // namespace gx::ui
