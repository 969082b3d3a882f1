#pragma once

#include "core/inventory/inventorytable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace gx::spreadsheet
{

// A cell shown as a percentage, as the person sees it: 0.5 is "50 %" (decimal point).
QString PercentCellText(double fraction);
// A cell shown as a date: "12/05/2026", with its time when the format shows one and it is not midnight.
QString DateCellText(const QDateTime &when, bool withTime);

// Whether the bytes begin as a zip archive does (an .xlsx workbook is one).
bool LooksLikeZip(const QByteArray &bytes);

// The names of the workbook's sheets, in their order. Throws inventory::TInventoryReadError.
QStringList XlsxSheetNames(const QByteArray &bytes);

// One sheet of an .xlsx workbook (the first when `sheet` is empty) as a table: shared and inline strings,
// numbers as written in the file (decimal point) unless their style shows them as a percentage or a date
// (then as shown: "50 %", "12/05/2026"), a formula's cached value (never the formula), booleans as 1 or
// 0; hidden rows and columns marked; a cell naming a shared string that does not exist makes its row a
// fault. Strings and cells count against one inventory::TInventoryReadBudget. Every part is read through a
// decompression budget, so an archive that expands without limit stops at inventory::MaxExpandedBytes. Throws
// inventory::TInventoryReadError with a French message.
inventory::TInventoryTable ReadXlsx(const QByteArray &bytes, const QString &sheet = QString());

} // namespace gx::spreadsheet
