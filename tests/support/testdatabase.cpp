/*
 * Locates test files from paths fixed at compile time and runs the external database builder,
 * turning its failure into an exception.
 */
#include "support/testdatabase.h"

#include <QProcess>

#include <stdexcept>

namespace gx::test
{

QString testDataPath(const QString &relative)
{
    return QStringLiteral(GX_TEST_DATA_DIR "/") + relative;
}

QString referenceSchemaPath()
{
    return QStringLiteral(GX_SOURCE_DIR "/data/sql/010_schema.sql");
}

QString bundledReferenceDatabase()
{
    return QStringLiteral(GX_BIN_DIR "/TavData.sdb");
}

QString buildEncryptedDatabase(const QTemporaryDir &dir, const QString &name, const QStringList &sqlFiles,
                               const QByteArray &key)
{
    const QString output = dir.filePath(name);
    QStringList arguments{output};
    // A path starting with a slash is passed as it stands; any other is taken under the test data
    // directory.
    for (const QString &file : sqlFiles)
        arguments << (file.startsWith(QLatin1Char('/')) ? file : testDataPath(file));
    QProcess builder;
    builder.start(QStringLiteral(GX_REFDB_BUILDER), arguments);
    // The key goes through standard input, not the arguments; closing the channel marks its end.
    builder.write(key);
    builder.closeWriteChannel();
    if (!builder.waitForFinished(60000) || builder.exitCode() != 0)
        throw std::runtime_error("database build failed: " + builder.readAllStandardError().toStdString());
    return output;
}

} // namespace gx::test
