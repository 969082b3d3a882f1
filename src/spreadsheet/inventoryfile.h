#pragma once

#include "core/inventory/inventorytable.h"
#include "core/inventory/inventorytemplate.h"

#include <QString>
#include <QStringList>

namespace gx::spreadsheet
{

// An inventory file, CSV or .xlsx told apart by its content, read within the bounds of
// inventory/inventorytable.h (a file too large is refused before it is read). `sheet` picks a sheet of a
// workbook (empty: the first); a CSV file has none. Throws inventory::TInventoryReadError.
inventory::TInventoryTable ReadInventoryFile(const QString &path, const QString &sheet = QString());

// The sheets of the file when it is a workbook; empty for CSV or a file that cannot be read.
QStringList InventorySheetNames(const QString &path);

// Writes the inventory template to `path`: a workbook of two sheets ("Inventaire" and "Colonnes") for a
// name ending in .xlsx; otherwise the CSV template there and the explanation of the columns beside it
// ("<name>-colonnes.csv"). Each file is written whole or not at all. Returns the files written; throws
// inventory::TInventoryReadError (French message) when one cannot be written.
QStringList WriteInventoryTemplate(const inventory::TInventoryTemplate &model, const QString &path);

// The files WriteInventoryTemplate writes for `path`, so that a caller can check them before.
QStringList InventoryTemplateFiles(const QString &path);

} // namespace gx::spreadsheet
