// Builds an encrypted SQLite database from SQL files, in the order given.
//
//   tav-refdb-build [--check-tag] OUTPUT.sdb FILE.sql... < keyfile
//
// The key is read from standard input so that it never shows in a process list or a build log.
// The database is written under a temporary name, checked, then renamed over OUTPUT: an error in
// any SQL file stops the build and leaves no database behind.
#include "core/db/database.h"
#include "core/db/statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <iostream>

using gx::db::Database;
using gx::db::DbError;
using gx::db::OpenMode;

namespace
{

QByteArray readKey()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    QByteArray key = in.readAll();
    while (key.endsWith('\n') || key.endsWith('\r'))
        key.chop(1);
    return key;
}

void runFile(Database &db, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    try {
        db.exec(QString::fromUtf8(file.readAll()));
    } catch (const DbError &e) {
        throw std::runtime_error(QFileInfo(path).fileName().toStdString() + ": " + e.what());
    }
}

void check(const QString &path, const QByteArray &key, bool checkTag)
{
    Database db(path, OpenMode::ReadOnly, key);
    auto integrity = db.prepare(QStringLiteral("PRAGMA integrity_check"));
    if (!integrity.step() || integrity.textValue(QStringLiteral("integrity_check")) != QLatin1String("ok"))
        throw std::runtime_error("integrity check failed");
    if (!checkTag)
        return;
    auto tag = db.prepare(QStringLiteral("SELECT Gx_PROG, Gx_Version FROM tblNordavel"));
    if (!tag.step())
        throw std::runtime_error("tblNordavel holds no tag row");
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    const bool checkTag = argc > 1 && std::string(argv[1]) == "--check-tag";
    if (checkTag)
        ++first;
    if (argc - first < 2) {
        std::cerr << "usage: tav-refdb-build [--check-tag] OUTPUT.sdb FILE.sql... < keyfile\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[first]);
    const QString temporary = output + QStringLiteral(".building");
    const QByteArray key = readKey();
    if (key.isEmpty()) {
        std::cerr << "tav-refdb-build: no key on standard input\n";
        return 2;
    }
    QFile::remove(temporary);
    try {
        {
            Database db(temporary, OpenMode::Create, key);
            gx::db::Transaction transaction(db);
            for (int i = first + 1; i < argc; ++i)
                runFile(db, QString::fromLocal8Bit(argv[i]));
            transaction.commit();
        }
        check(temporary, key, checkTag);
        QFile::remove(output);
        if (!QFile::rename(temporary, output))
            throw std::runtime_error("cannot rename the new database to " + output.toStdString());
    } catch (const std::exception &e) {
        QFile::remove(temporary);
        std::cerr << "tav-refdb-build: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
