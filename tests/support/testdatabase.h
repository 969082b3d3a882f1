#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace gx::test
{

// Builds an encrypted database from SQL files (paths relative to tests/data) with the same builder
// as the bundled reference database. Returns the database path inside dir.
QString buildEncryptedDatabase(const QTemporaryDir &dir, const QString &name, const QStringList &sqlFiles,
                               const QByteArray &key);

// The bundled reference database beside the programs.
QString bundledReferenceDatabase();

// The schema of the bundled reference database (data/sql/010_schema.sql): test catalogues add their
// rows to it rather than keeping copies of the tables.
QString referenceSchemaPath();

// Absolute path of a file under tests/data.
QString testDataPath(const QString &relative);

} // namespace gx::test
