#include "spreadsheet/inventoryfile.h"

#include "core/file/filechecks.h"
#include "core/inventory/csvtable.h"
#include "spreadsheet/xlsxreader.h"
#include "spreadsheet/xlsxwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > inventory::MaxFileBytes)
        throw TInventoryReadError(QStringLiteral("Le fichier dépasse la taille permise (%1 Mo) pour un "
                                                 "inventaire.")
                                      .arg(inventory::MaxFileBytes / (1024 * 1024)));
    throw TInventoryReadError(
        QStringLiteral("Impossible de lire le fichier %1 : %2").arg(QFileInfo(path).fileName(), reason));
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TInventoryReadError(QStringLiteral("Impossible d'écrire le fichier %1 : %2")
                                      .arg(QFileInfo(path).fileName(), file.errorString()));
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
    if (LooksLikeZip(bytes))
        return ReadXlsx(bytes, sheet);
    return inventory::ReadCsv(bytes);
}

QStringList InventorySheetNames(const QString &path)
{
    try {
        const QByteArray bytes = readBounded(path);
        return LooksLikeZip(bytes) ? XlsxSheetNames(bytes) : QStringList();
    } catch (const TInventoryReadError &) {
        return {};
    }
}

QStringList WriteInventoryTemplate(const inventory::TInventoryTemplate &model, const QString &path)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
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
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return {path};
    const QFileInfo info(path);
    return {path, info.dir().filePath(info.completeBaseName() + QStringLiteral("-colonnes.csv"))};
}

} // namespace gx::spreadsheet
