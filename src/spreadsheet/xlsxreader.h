#pragma once

#include "core/inventory/inventorytable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gx::spreadsheet
{

// Whether the bytes begin as a zip archive does (an .xlsx workbook is one).
bool LooksLikeZip(const QByteArray &bytes);

// The names of the workbook's sheets, in their order. Throws inventory::TInventoryReadError.
QStringList XlsxSheetNames(const QByteArray &bytes);

// One sheet of an .xlsx workbook (the first when `sheet` is empty) as a table: shared and inline strings,
// numbers as written in the file (decimal point), a formula's cached value (never the formula), booleans
// as 1 or 0. Every part is read through a decompression budget, so an archive that expands without limit
// stops at inventory::MaxExpandedBytes. Throws inventory::TInventoryReadError with a French message.
inventory::TInventoryTable ReadXlsx(const QByteArray &bytes, const QString &sheet = QString());

} // namespace gx::spreadsheet
