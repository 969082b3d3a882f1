#include "spreadsheet/inventoryfile.h"

#include "core/file/atomicfilereplace.h"
#include "core/file/filechecks.h"
#include "core/inventory/csvtable.h"
#include "spreadsheet/odsreader.h"
#include "spreadsheet/xlsxreader.h"
#include "spreadsheet/xlsxwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace gx::spreadsheet
{

using inventory::TInventoryReadError;

namespace
{

QByteArray readBounded(const QString &path)
{
    // A folder, a pipe or a device is refused before anything is read, and the size is known first, so
    // a huge file costs no memory.
    QByteArray bytes;
    const QString reason = ReadInputDocument(path, bytes, inventory::MaxFileBytes);
    if (reason.isEmpty())
        return bytes;
    // The size is looked at here only to choose the message: an oversized regular file gets the
    // limit in Mo, anything else gets its name and the reason.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > inventory::MaxFileBytes)
        throw TInventoryReadError(QStringLiteral("Le fichier dépasse la taille permise (%1 Mo) pour un "
                                                 "inventaire.")
                                      .arg(inventory::MaxFileBytes / (1024 * 1024)));
    throw TInventoryReadError(
        QStringLiteral("Impossible de lire le fichier %1 : %2").arg(QFileInfo(path).fileName(), reason));
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    try {
        TGxAtomicFileReplace::WriteFile(path, bytes, TGxNewFileAccess::Shared);
    } catch (const std::runtime_error &e) {
        throw TInventoryReadError(QString::fromUtf8(e.what()));
    }
}

std::vector<QStringList> withHeader(const QStringList &header, const std::vector<QStringList> &rows)
{
    std::vector<QStringList> out{header};
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

} // namespace

inventory::TInventoryTable ReadInventoryFile(const QString &path, const QString &sheet)
{
    const QByteArray bytes = readBounded(path);
    try {
        if (LooksLikeOds(bytes))
            return ReadOds(bytes, sheet);
        if (LooksLikeZip(bytes))
            return ReadXlsx(bytes, sheet);
        if (!sheet.isEmpty())
            throw TInventoryReadError(QStringLiteral(
                "Un fichier CSV n'a qu'une feuille : l'option de feuille ne s'y applique pas."));
        return inventory::ReadCsv(bytes);
    } catch (const std::bad_alloc &) {
        // The budgets keep far below this; a machine short of memory still gets a sentence.
        throw TInventoryReadError(inventory::TInventoryReadBudget::ExceededMessage());
    }
}

bool IsPlainTextInventory(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return !LooksLikeZip(file.read(4));
}

QStringList InventorySheetNames(const QString &path)
{
    try {
        const QByteArray bytes = readBounded(path);
        if (LooksLikeOds(bytes))
            return OdsSheetNames(bytes);
        return LooksLikeZip(bytes) ? XlsxSheetNames(bytes) : QStringList();
    } catch (const TInventoryReadError &) {
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

TInventoryFileKind InventoryFileKindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return TInventoryFileKind::Csv;
    if (suffix == QLatin1String("xlsx"))
        return TInventoryFileKind::Xlsx;
    return TInventoryFileKind::Other;
}

QStringList WriteRefusedRows(const inventory::TInventoryTable &table, const inventory::TInventoryCheck &check,
                             const QString &path)
{
    // The refused rows as they were read, with one more column saying why, so that the person corrects
    // them and imports the file again (the reason column is not one the import reads).
    QStringList header = table.header;
    header << RefusalColumnCaption();
    std::vector<QStringList> rows;
    for (size_t i = 0; i < check.rows.size() && i < table.rows.size(); ++i) {
        if (check.rows[i].accepted)
            continue;
        QStringList cells = table.rows[i].cells;
        while (cells.size() < table.header.size())
            cells << QString();
        cells << check.rows[i].message();
        rows.push_back(cells);
    }
    if (InventoryFileKindOf(path) == TInventoryFileKind::Xlsx) {
        std::vector<int> widths(size_t(table.header.size()), 16);
        widths.push_back(80);
        writeWhole(path, WriteXlsx({{QStringLiteral("Lignes refusées"), withHeader(header, rows), widths}}));
    } else {
        writeWhole(path, inventory::WriteCsv(header, rows));
    }
    return {path};
}

QString RefusalColumnCaption()
{
    return QStringLiteral("Raison du refus");
}

QStringList WriteInventoryTemplate(const inventory::TInventoryTemplate &model, const QString &path)
{
    if (InventoryFileKindOf(path) == TInventoryFileKind::Xlsx) {
        std::vector<int> widths;
        for (const QString &caption : model.header)
            widths.push_back(std::max(12, int(caption.size()) + 4));
        const QByteArray bytes =
            WriteXlsx({{QStringLiteral("Inventaire"), withHeader(model.header, model.examples), widths},
                       {QStringLiteral("Colonnes"),
                        withHeader(model.explanationHeader, model.explanations),
                        {22, 18, 100}}});
        writeWhole(path, bytes);
        return {path};
    }
    const QString help = InventoryTemplateFiles(path).constLast();
    writeWhole(path, inventory::WriteCsv(model.header, model.examples));
    writeWhole(help, inventory::WriteCsv(model.explanationHeader, model.explanations));
    return {path, help};
}

QStringList InventoryTemplateFiles(const QString &path)
{
    if (InventoryFileKindOf(path) == TInventoryFileKind::Xlsx)
        return {path};
    const QFileInfo info(path);
    return {path, info.dir().filePath(info.completeBaseName() + QStringLiteral("-colonnes.csv"))};
}

} // namespace gx::spreadsheet
