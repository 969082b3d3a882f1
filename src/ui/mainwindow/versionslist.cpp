#include "ui/mainwindow/versionslist.h"

#include "core/format/userlocale.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

QString countText(int count)
{
    return count < 0 ? QStringLiteral("?") : QString::number(count);
}

QString sizeText(qint64 bytes)
{
    return UserLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

VersionsList::VersionsList(QWidget *parent)
    : QWidget(parent), m_list(new QTreeWidget(this)), m_note(new QLabel(this)),
      m_open(new QPushButton(QStringLiteral("Ouvrir une copie"), this)),
      m_remove(new QPushButton(QStringLiteral("Supprimer"), this))
{
    setObjectName(QStringLiteral("pnlVersions"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("Versions précédentes"), this);
    title->setObjectName(QStringLiteral("lblVersionsTitre"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    m_list->setObjectName(QStringLiteral("lstVersions"));
    m_list->setAccessibleName(QStringLiteral("Versions précédentes"));
    m_list->setHeaderLabels({QStringLiteral("Enregistrée le"), QStringLiteral("Bâtiments"),
                             QStringLiteral("Mesures"), QStringLiteral("Taille")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    m_list->setMinimumHeight(140);
    layout->addWidget(m_list, 1);
    m_note->setObjectName(QStringLiteral("lblVersionsNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    auto *buttons = new QHBoxLayout;
    m_open->setObjectName(QStringLiteral("btnOuvrirCopie"));
    m_open->setAccessibleName(m_open->text());
    m_open->setToolTip(QStringLiteral("Ouvre la version choisie comme un nouveau projet sans nom; "
                                      "le fichier du projet n'est pas touché"));
    m_remove->setObjectName(QStringLiteral("btnSupprimerVersion"));
    m_remove->setAccessibleName(QStringLiteral("Supprimer la version"));
    buttons->addWidget(m_open);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &VersionsList::updateButtons);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (const TGxProjectVersion *v = current())
            emit openCopyRequested(*v);
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const TGxProjectVersion *v = current())
            emit openCopyRequested(*v);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (const TGxProjectVersion *v = current())
            emit removeRequested(*v);
    });
    setVersions({}, false);
}

void VersionsList::setVersions(const std::vector<TGxProjectVersion> &versions, bool saved)
{
    m_versions = versions;
    m_list->clear();
    // French dates and sizes, even where the system says nothing of its language.
    const QLocale locale = UserLocale();
    for (const TGxProjectVersion &v : m_versions) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, locale.toString(v.savedAt.toLocalTime(), QStringLiteral("d MMMM yyyy, HH:mm:ss")));
        item->setText(1, countText(v.buildings));
        item->setText(2, countText(v.measures));
        item->setText(3, sizeText(v.size));
        for (int column = 1; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!m_versions.empty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_note->setText(
        !saved ? QStringLiteral("Le projet n'a pas encore été enregistré.")
        : m_versions.empty()
            ? QStringLiteral(
                  "Aucune version précédente : chaque enregistrement gardera la version qu'il remplace.")
            : QString());
    m_note->setVisible(!m_note->text().isEmpty());
    updateButtons();
}

const TGxProjectVersion *VersionsList::current() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    return row >= 0 && row < static_cast<int>(m_versions.size()) ? &m_versions[row] : nullptr;
}

void VersionsList::updateButtons()
{
    const bool chosen = current() != nullptr;
    m_open->setEnabled(chosen);
    m_remove->setEnabled(chosen);
}

} // namespace gx::ui
