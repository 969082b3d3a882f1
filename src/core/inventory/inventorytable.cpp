#include "core/inventory/inventorytable.h"

#include <algorithm>

namespace gx::inventory
{

QString TInventoryReadBudget::ExceededMessage()
{
    return QStringLiteral("Le classeur dépasse la taille que le programme peut lire (%1 Mo en mémoire) : "
                          "divisez l'inventaire en plusieurs classeurs, ou enregistrez-le en CSV.")
        .arg(MaxReadCostBytes / (1024 * 1024));
}

void TInventoryReadBudget::spend(qint64 bytes)
{
    m_spent += bytes;
    if (m_spent > MaxReadCostBytes)
        throw TInventoryReadError(ExceededMessage());
}

void AddReadRow(TInventoryTable &table, int line, const QStringList &cells)
{
    TInventoryTable::Row row;
    row.line = line;
    row.cells = cells;
    AddReadRow(table, std::move(row));
}

void AddReadRow(TInventoryTable &table, TInventoryTable::Row row)
{
    const bool blank =
        row.fault.isEmpty() && std::all_of(row.cells.begin(), row.cells.end(),
                                           [](const QString &c) { return c.trimmed().isEmpty(); });
    if (blank)
        return;
    if (table.header.isEmpty()) {
        table.header = row.cells;
        table.headerLine = row.line;
        return;
    }
    if (int(table.rows.size()) >= MaxRows)
        throw TInventoryReadError(
            QStringLiteral("Le fichier compte plus de %1 lignes ; divisez l'inventaire.").arg(MaxRows));
    table.rows.push_back(std::move(row));
}

} // namespace gx::inventory
