#pragma once

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorytable.h"
#include "core/project/measureinputs.h"

#include <QString>

#include <vector>

namespace gx
{
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::inventory
{

// What became of one row of an inventory.
struct TInventoryRowResult {
    int line = 0;
    bool accepted = false;
    QString column; // refused: the file's header of the column at fault, empty when the row as a whole
    QString reason; // refused: why, in French
    TGxTavSite *site = nullptr;
    TGxTavMeasureInputs inputs; // accepted: what the wizard would have entered
    QString mesure;             // the catalogue measure's name, when known
    int savingsElectric = 0;    // accepted: kWh, as the grid shows them
    int savingsCombustible = 0;
    int savingsAdmissible = 0;
    // What the person should know of a row, accepted or refused, that changed nothing of its verdict:
    // "ligne masquée dans le classeur", "Puissance : 32,5 arrondi à 33".
    QStringList notes;
    // "Ligne 12, colonne « Puissance (W) » : ..." for messages and the refused-rows file.
    QString message() const;
};

struct TInventoryCheck {
    std::vector<TInventoryRowResult> rows;
    int accepted = 0;
    int refused = 0;
    qint64 savingsAdmissible = 0; // of the accepted rows
};

// Checks every row of `table` against the project, as the measure wizard checks what a person types:
// the building, a measure the wizard offers for its program and vocation, the inputs its input type
// asks for within the wizard's limits, then the measure built from the same inputs record by
// BuildImplementedMeasure and its savings computed. Nothing of the project changes. Throws
// TInventoryReadError when the mapping names neither a measure column nor (for a project of several
// buildings) a building column.
TInventoryCheck CheckInventory(TGxTavProject &project, const TInventoryTable &table,
                               const TInventoryMapping &mapping);

// The accepted rows as the project document adds them: building and inputs.
std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> AcceptedInputs(const TInventoryCheck &check);

} // namespace gx::inventory
