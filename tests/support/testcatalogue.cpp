/*
 * Loads one catalogue per distinct list of SQL files and hands the same object to later callers;
 * the order of the files is part of the key.
 */
#include "support/testcatalogue.h"

#include "core/db/database.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace gx::test
{

namespace
{

const QByteArray Key("clé-du-catalogue-de-test");

// Members are destroyed in reverse order: the catalogue before its database, then the directory
// holding the file.
struct LoadedCatalogue {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<TGxTavCatalogue> catalogue;
};

} // namespace

TGxTavCatalogue &loadedTestCatalogue(const QStringList &sqlFiles)
{
    static std::map<QStringList, std::unique_ptr<LoadedCatalogue>> loaded;
    auto &entry = loaded[sqlFiles];
    if (!entry) {
        auto l = std::make_unique<LoadedCatalogue>();
        const QString path = buildEncryptedDatabase(l->dir, QStringLiteral("catalogue.sdb"),
                                                    QStringList{referenceSchemaPath()} + sqlFiles, Key);
        l->database = std::make_unique<db::Database>(path, db::OpenMode::ReadOnly, Key);
        l->catalogue = std::make_unique<TGxTavCatalogue>(*l->database);
        l->catalogue->Initialize();
        // Stored only once loaded, so a build that throws leaves the entry null and the next call
        // tries again.
        entry = std::move(l);
    }
    return *entry->catalogue;
}

} // namespace gx::test
