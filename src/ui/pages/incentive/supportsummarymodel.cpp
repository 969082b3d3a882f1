#include "ui/pages/incentive/supportsummarymodel.h"

#include "ui/pages/incentive/validationpictures.h"

#include "core/format/numberformat.h"
#include "core/project/project.h"

#include <QLocale>

namespace gx::ui
{

namespace
{

// Indexed by Column, so the order must follow that enum. ColTotal and ColTotalPicture carry the
// same caption because the picture column takes the place of the amount.
const char *const Captions[SupportSummaryModel::ColumnCount] = {
    "N°",
    "Identification",
    "Électrique (kWh)",
    "Combustible (kWh éq.)",
    "admissible (kWh)",
    "Base ($/kWh)",
    "Bonification ($/kWh)",
    "Total ($/kWh)",
    "Total ($)",
    "Total ($)",
};

// Adjacent columns of one band return the same text, so a header can group them by comparing it.
// The default covers ColTotal and ColTotalPicture.
QString bandOf(int column)
{
    switch (column) {
    case SupportSummaryModel::ColNo:
    case SupportSummaryModel::ColName:
        return QStringLiteral("Bâtiment");
    case SupportSummaryModel::ColElectrique:
    case SupportSummaryModel::ColCombustible:
    case SupportSummaryModel::ColAdmissible:
        return QStringLiteral("Économies d'énergie");
    case SupportSummaryModel::ColBase:
    case SupportSummaryModel::ColBonification:
    case SupportSummaryModel::ColUnitTotal:
        return QStringLiteral("Montant unitaire de l'appui financier");
    default:
        return QStringLiteral("Montant de l'appui financier");
    }
}

QString number(double value, const char *pattern)
{
    return formatNumber(value, QLatin1String(pattern), QLocale());
}

} // namespace

QString bonificationCaption(const TGxTavSite &site)
{
    return QStringLiteral("Bonification du bâtiment « %1 »").arg(site.GetNoEtNom());
}

QString supportHiddenMessage()
{
    return QStringLiteral("La validation de chacune des sections de l’étape 3 est requise pour que "
                          "s’affiche le sommaire de la demande d’appui financier");
}

void SupportSummaryModel::fill(const TGxTavProject *project)
{
    beginResetModel();
    m_project = project;
    endResetModel();
}

TGxTavSite *SupportSummaryModel::site(int row) const
{
    // The bound is read from the project at each call, so a row past the end gives null, which
    // data turns into an empty value.
    if (!m_project || row < 0 || row >= static_cast<int>(m_project->Sites().size()))
        return nullptr;
    return m_project->Sites()[row].get();
}

void SupportSummaryModel::refreshRow(const TGxTavSite *changed)
{
    // Buildings are matched by address; one that is not in the project sends no signal.
    for (int row = 0; row < rowCount(); ++row)
        if (site(row) == changed)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void SupportSummaryModel::refreshAll()
{
    // Without rows the last index would be row -1, which is invalid, so nothing is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int SupportSummaryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    if (parent.isValid() || !m_project)
        return 0;
    return static_cast<int>(m_project->Sites().size());
}

int SupportSummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString SupportSummaryModel::text(const TGxTavSite &s, int row, int column) const
{
    switch (column) {
    case ColNo:
        // The number is the position in the project, counted from 1: row 0 reads "1".
        return QString::number(row + 1);
    case ColName:
        return s.Name;
    case ColElectrique:
        return number(s.GetEconomiesElectrique(), "#,##0");
    case ColCombustible:
        return number(s.GetEconomiesCombustible(), "#,##0");
    case ColAdmissible:
        return number(s.GetEconomiesAdmissibles(), "#,##0");
    case ColBase:
        return number(s.AppuiKWhBase, "#,0.000");
    case ColBonification:
        return number(s.AppuiKWhBonis(), "#,0.000");
    case ColUnitTotal:
        return number(s.GetkWHAppui(), "#,0.000");
    case ColTotal:
        return number(s.GetAppuiTotal(), "#,0");
    // ColTotalPicture has no text; data gives it a picture and a tooltip instead.
    default:
        return QString();
    }
}

QVariant SupportSummaryModel::data(const QModelIndex &index, int role) const
{
    const TGxTavSite *s = index.isValid() ? site(index.row()) : nullptr;
    if (!s)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return text(*s, index.row(), index.column());
    case Qt::DecorationRole:
        return index.column() == ColTotalPicture ? QVariant(hiddenTotalPicture()) : QVariant();
    case Qt::ToolTipRole:
        if (index.column() == ColTotalPicture)
            return supportHiddenMessage();
        if (index.column() == ColBonification)
            return bonificationCaption(*s);
        // A long name is cut with "…" on a narrow window: the tooltip gives it whole.
        if (index.column() == ColName)
            return text(*s, index.row(), index.column());
        return QVariant();
    case Qt::AccessibleTextRole:
        // The cell holds the row's bonification button: read as the command, then its rate.
        if (index.column() == ColBonification)
            return bonificationCaption(*s);
        return QVariant();
    case Qt::AccessibleDescriptionRole:
        if (index.column() == ColBonification)
            return QStringLiteral("%1 $/kWh ; la touche Espace ouvre la bonification")
                .arg(text(*s, index.row(), ColBonification));
        return QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == ColNo || index.column() == ColTotalPicture)
            return int(Qt::AlignCenter);
        if (index.column() == ColName)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant SupportSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is checked here because it indexes Captions below; vertical headers and sections
    // out of range go to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Captions[section]);
    if (role == BandRole)
        return bandOf(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}

} // namespace gx::ui
