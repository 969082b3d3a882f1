/*
 * Builds the small test catalogue as an encrypted database in a temporary directory and shares one
 * loaded copy among the tests that need no extra SQL.
 */
#include "cataloguefixture.h"

#include <stdexcept>
#include <string>

#include "support/testdatabase.h"

namespace gx::test
{

namespace
{

const QByteArray Key("clé-du-catalogue");

} // namespace

CatalogueDatabase::CatalogueDatabase(const QStringList &extraSql)
{
    QStringList files{referenceSchemaPath(), QStringLiteral("catalogue/catalogue.sql")};
    for (const QString &extra : extraSql)
        files << QStringLiteral("catalogue/") + extra;
    const QString path = buildEncryptedDatabase(dir, QStringLiteral("catalogue.sdb"), files, Key);
    database = std::make_unique<db::Database>(path, db::OpenMode::ReadOnly, Key);
    // Only constructed here; Load() must be called before the catalogue is read.
    catalogue = std::make_unique<TGxTavCatalogue>(*database);
}

TGxTavCatalogue &testCatalogue()
{
    static std::unique_ptr<CatalogueDatabase> loaded;
    if (!loaded) {
        auto fresh = std::make_unique<CatalogueDatabase>();
        fresh->Load();
        // Kept only once Load() has succeeded: if it throws, loaded stays null and the next call
        // starts again.
        loaded = std::move(fresh);
    }
    return *loaded->catalogue;
}

const TGxTavMesureInfo &testMesure(int id)
{
    const TGxTavMesureInfo *found = testCatalogue().CategorieMesure().FindMesureByID(id);
    if (!found)
        throw std::runtime_error("no measure " + std::to_string(id));
    return *found;
}

} // namespace gx::test
