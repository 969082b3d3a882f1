#pragma once

#include "core/inventory/inventorytable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gx::spreadsheet
{

// Whether a zip archive is an OpenDocument spreadsheet (.ods, LibreOffice Calc's own format): its
// "mimetype" part says so.
bool LooksLikeOds(const QByteArray &bytes);

// The names of the spreadsheet's sheets, in their order. Throws inventory::TInventoryReadError.
QStringList OdsSheetNames(const QByteArray &bytes);

// One sheet of an .ods spreadsheet (the first when `sheet` is empty) as a table, each cell as the person
// sees it: a number as its value (decimal point), a percentage as "50 %", a date as "12/05/2026", a
// formula's cached value, a text as its paragraphs. Repeated rows and cells are counted, never expanded
// while blank; hidden rows and columns are marked. Read within the decompression budget of .xlsx and one
// inventory::TInventoryReadBudget. Throws inventory::TInventoryReadError with a French message.
inventory::TInventoryTable ReadOds(const QByteArray &bytes, const QString &sheet = QString());

} // namespace gx::spreadsheet
