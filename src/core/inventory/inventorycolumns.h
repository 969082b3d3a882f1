#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gx::inventory
{

// One column of an inventory: one input of the measure wizard.
enum class TInventoryColumn {
    Batiment,
    Mesure,
    Quantite,
    Puissance,
    Capacite,
    Longueur,
    Superficie,
    Pourcentage,
    Choix,
    CodeChoix,
    Regulation,
    Modele,
    Espace,
    Heures,
    Justificatif,
    DlcPremium,
    Description,
    Electricite,
    GazNaturel,
    Propane,
    Mazout,
};
inline constexpr int InventoryColumnCount = int(TInventoryColumn::Mazout) + 1;

struct TInventoryColumnInfo {
    TInventoryColumn column;
    QString caption;     // the template's header (French)
    QString english;     // the English header also recognised
    QStringList aliases; // other headers recognised (folded forms are compared)
    QString explanation; // what the column holds, for the template's explanation sheet and the guide
};

// Every column, in the template's order.
const std::vector<TInventoryColumnInfo> &InventoryColumns();
const TInventoryColumnInfo &InventoryColumnInfo(TInventoryColumn column);

// A header as compared: no accents, no case, no unit in parentheses or brackets, words separated by one
// space.
QString FoldHeader(const QString &header);
std::optional<TInventoryColumn> MatchHeader(const QString &header);

// For each column of the file, the inventory column it feeds, or nullopt (ignored).
using TInventoryMapping = std::vector<std::optional<TInventoryColumn>>;
// The columns recognised by their headers; a second column with the same meaning is ignored.
TInventoryMapping MatchColumns(const QStringList &header);

} // namespace gx::inventory
