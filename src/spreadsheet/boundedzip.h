#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

#include <quazip/quazip.h>

namespace gx::spreadsheet
{

// A workbook's archive (.xlsx or .ods), read part by part within one decompression budget shared by
// every part: the sizes an archive announces are not trusted, the bytes actually produced are counted
// and stop at inventory::MaxExpandedBytes. Every failure throws inventory::TInventoryReadError, with
// `notReadable` when the archive or a part cannot be read.
class TBoundedZip
{
public:
    TBoundedZip(const QByteArray &bytes, const QString &notReadable);
    TBoundedZip(const TBoundedZip &) = delete;
    TBoundedZip &operator=(const TBoundedZip &) = delete;

    bool has(const QString &name);
    QByteArray part(const QString &name);
    // A part read as it inflates, for a parser that reads from a device (QXmlStreamReader): the whole
    // part is never held in memory. One part at a time; once the parser is done, `finish` throws the
    // French message when the part could not be read or went past the budget (the parser then saw
    // only an early end).
    std::unique_ptr<QIODevice> open(const QString &name);
    void finish(QIODevice &part);
    const QString &notReadable() const { return m_notReadable; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QuaZip m_zip;
    QString m_notReadable;
    qint64 m_spent = 0;
};

} // namespace gx::spreadsheet
