#pragma once

#include "core/inventory/inventorycheck.h"
#include "core/inventory/inventorytable.h"
#include "core/inventory/inventorytemplate.h"

#include <QString>
#include <QStringList>

namespace gx::spreadsheet
{

// An inventory file, CSV, .xlsx or .ods told apart by its content, read within the bounds of
// inventory/inventorytable.h (a file too large is refused before it is read; a workbook beyond the memory
// budget, or a machine out of memory, is told in French). `sheet` picks a sheet of a workbook (empty: the
// first); a CSV file has none, and a sheet named for one is refused. Throws
// inventory::TInventoryReadError.
inventory::TInventoryTable ReadInventoryFile(const QString &path, const QString &sheet = QString());

// Whether the file is read as CSV text (not a workbook); false when it cannot be read.
bool IsPlainTextInventory(const QString &path);

// The sheets of the file when it is a workbook; empty for CSV or a file that cannot be read.
QStringList InventorySheetNames(const QString &path);

// What an output file is, by its extension.
enum class TInventoryFileKind { Csv, Xlsx, Other };
TInventoryFileKind InventoryFileKindOf(const QString &path);

// The header of the column the refused-rows file adds: "Raison du refus".
QString RefusalColumnCaption();

// The refused rows of `check` as read from `table`, each with its reason in a last column: a workbook
// for a name ending in .xlsx, CSV otherwise; written whole or not at all. Returns the file written;
// throws inventory::TInventoryReadError (French message) when it cannot be written.
QStringList WriteRefusedRows(const inventory::TInventoryTable &table, const inventory::TInventoryCheck &check,
                             const QString &path);

// Writes the inventory template to `path`: a workbook of two sheets ("Inventaire" and "Colonnes") for a
// name ending in .xlsx; otherwise the CSV template there and the explanation of the columns beside it
// ("<name>-colonnes.csv"). Each file is written whole or not at all. Returns the files written; throws
// inventory::TInventoryReadError (French message) when one cannot be written.
QStringList WriteInventoryTemplate(const inventory::TInventoryTemplate &model, const QString &path);

// The files WriteInventoryTemplate writes for `path`, so that a caller can check them before.
QStringList InventoryTemplateFiles(const QString &path);

} // namespace gx::spreadsheet
