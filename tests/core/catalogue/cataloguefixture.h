#pragma once

#include "core/catalogue/catalogue.h"
#include "core/db/database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace gx::test
{

// The small catalogue of tests/data/catalogue over the bundled schema, built into an encrypted
// database; Load() runs Initialize.
struct CatalogueDatabase {
    explicit CatalogueDatabase(const QStringList &extraSql = {});
    void Load() { catalogue->Initialize(); }

    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<TGxTavCatalogue> catalogue;
};

// The plain test catalogue, loaded once per process.
TGxTavCatalogue &testCatalogue();

// A measure of that catalogue; throws when it holds none with this ID.
const TGxTavMesureInfo &testMesure(int id);

} // namespace gx::test
