#include "spreadsheet/boundedzip.h"

#include "core/inventory/inventorytable.h"
#include "spreadsheet/xlsxreader.h"

#include <quazip/quazipfile.h>

namespace gx::spreadsheet
{

using inventory::TInventoryReadError;

TBoundedZip::TBoundedZip(const QByteArray &bytes, const QString &notReadable)
    : m_bytes(bytes), m_buffer(&m_bytes), m_zip(&m_buffer), m_notReadable(notReadable)
{
    if (bytes.size() > inventory::MaxFileBytes)
        throw TInventoryReadError(QStringLiteral("Le fichier dépasse la taille permise (%1 Mo) pour un "
                                                 "inventaire.")
                                      .arg(inventory::MaxFileBytes / (1024 * 1024)));
    if (!LooksLikeZip(bytes) || !m_zip.open(QuaZip::mdUnzip))
        throw TInventoryReadError(m_notReadable);
}

bool TBoundedZip::has(const QString &name)
{
    return m_zip.setCurrentFile(name, QuaZip::csInsensitive);
}

QByteArray TBoundedZip::part(const QString &name)
{
    if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive))
        throw TInventoryReadError(m_notReadable);
    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::ReadOnly))
        throw TInventoryReadError(m_notReadable);
    QByteArray out;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw TInventoryReadError(m_notReadable);
        if (n == 0)
            break;
        m_spent += n;
        if (m_spent > inventory::MaxExpandedBytes)
            throw TInventoryReadError(
                QStringLiteral("Le classeur se décompresse au-delà de %1 Mo : ce n'est pas un inventaire "
                               "lisible.")
                    .arg(inventory::MaxExpandedBytes / (1024 * 1024)));
        out.append(chunk, int(n));
    }
    file.close();
    if (file.getZipError() != 0)
        throw TInventoryReadError(m_notReadable);
    return out;
}

} // namespace gx::spreadsheet
