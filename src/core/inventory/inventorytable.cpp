/*
 * Sorts the rows a reader hands over, one at a time and in file order, into the header and the
 * data rows of a table.
 */
#include "core/inventory/inventorytable.h"

#include <algorithm>

namespace gx::inventory
{

void AddReadRow(TInventoryTable &table, int line, const QStringList &cells)
{
    const bool blank =
        std::all_of(cells.begin(), cells.end(), [](const QString &c) { return c.trimmed().isEmpty(); });
    if (blank)
        return;
    if (table.header.isEmpty()) {
        table.header = cells;
        table.headerLine = line;
        return;
    }
    // The header is not counted; data row 100001 throws.
    if (int(table.rows.size()) >= MaxRows)
        throw TInventoryReadError(
            QStringLiteral("Le fichier compte plus de %1 lignes ; divisez l'inventaire.").arg(MaxRows));
    table.rows.push_back({line, cells});
}

} // namespace gx::inventory
