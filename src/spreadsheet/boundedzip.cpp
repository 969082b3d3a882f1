#include "spreadsheet/boundedzip.h"

#include "core/inventory/inventorytable.h"
#include "spreadsheet/xlsxreader.h"

#include <quazip/quazipfile.h>

namespace gx::spreadsheet
{

using inventory::TInventoryReadError;

namespace
{

QString expandedMessage()
{
    return QStringLiteral("Le classeur se décompresse au-delà de %1 Mo : ce n'est pas un inventaire lisible.")
        .arg(inventory::MaxExpandedBytes / (1024 * 1024));
}

// One part of the archive as a sequential device, its inflated bytes counted against the archive's
// budget as they are read.
class PartDevice : public QIODevice
{
public:
    PartDevice(QuaZip &zip, qint64 &spent) : m_file(&zip), m_spent(spent) {}
    bool openPart() { return m_file.open(QIODevice::ReadOnly) && QIODevice::open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool exceeded = false;
    bool failed = false;
    bool zipError() { return m_file.getZipError() != 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (exceeded || failed)
            return -1;
        const qint64 n = m_file.read(data, std::min<qint64>(maxSize, 64 * 1024));
        if (n < 0) {
            failed = true;
            return -1;
        }
        m_spent += n;
        if (m_spent > inventory::MaxExpandedBytes) {
            exceeded = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QuaZipFile m_file;
    qint64 &m_spent;
};

} // namespace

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
            throw TInventoryReadError(expandedMessage());
        out.append(chunk, int(n));
    }
    file.close();
    if (file.getZipError() != 0)
        throw TInventoryReadError(m_notReadable);
    return out;
}

std::unique_ptr<QIODevice> TBoundedZip::open(const QString &name)
{
    if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive))
        throw TInventoryReadError(m_notReadable);
    auto device = std::make_unique<PartDevice>(m_zip, m_spent);
    if (!device->openPart())
        throw TInventoryReadError(m_notReadable);
    return device;
}

void TBoundedZip::finish(QIODevice &part)
{
    auto &device = static_cast<PartDevice &>(part);
    if (device.exceeded)
        throw TInventoryReadError(expandedMessage());
    if (device.failed || device.zipError())
        throw TInventoryReadError(m_notReadable);
}

} // namespace gx::spreadsheet
