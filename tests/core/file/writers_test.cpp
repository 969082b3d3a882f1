// Every file the programs write goes through TGxAtomicFileReplace, which refuses a pipe, writes a
// device through and replaces a file whole. A writer of its own (a QSaveFile, a QFile opened for
// writing, open(2) with O_CREAT) would replace a pipe or a device by a plain file: this test reads the
// sources and names any writer outside the few that keep rules of their own.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

// The source files allowed to open a file for writing themselves, and why.
const QMap<QString, QString> AllowedWriters = {
    {QStringLiteral("core/file/atomicfilereplace.cpp"), QStringLiteral("the writer itself")},
    {QStringLiteral("net/transfer.cpp"),
     QStringLiteral("the download: a file created O_EXCL | O_NOFOLLOW in a private folder made new")},
    {QStringLiteral("core/app/morveventlog.cpp"),
     QStringLiteral("the event log appends to its own file (regular files only, O_NOFOLLOW)")},
    {QStringLiteral("spreadsheet/xlsxwriter.cpp"), QStringLiteral("the parts of a workbook, in memory")},
};

// What opens a file for writing. A QBuffer (in memory) is opened with QBuffer::WriteOnly.
const QRegularExpression Writer(QStringLiteral(
    R"(QSaveFile|QIODevice::(WriteOnly|ReadWrite|Append)|QFile::copy\b|\bO_(WRONLY|RDWR|CREAT)\b|\bfopen\s*\(|\bofstream\b)"));

TEST(Writers, OnlyTheAtomicWriterAndTheListedOnesOpenAFileForWriting)
{
    const QString root = QStringLiteral(GX_SOURCE_DIR "/src/");
    QStringList offenders;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        ++files;
        if (AllowedWriters.contains(relative))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine());
            const auto match = Writer.match(text);
            if (match.hasMatch())
                offenders << QStringLiteral("%1:%2: %3").arg(relative).arg(line).arg(match.captured());
        }
    }
    EXPECT_GT(files, 100) << "the sources were found";
    EXPECT_TRUE(offenders.isEmpty()) << "write through TGxAtomicFileReplace instead:\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
}

} // namespace
