#pragma once

#include "core/app/edition.h"
#include "core/db/database.h"

#include <memory>
#include <stdexcept>

namespace gx
{

// The reference database carries another program tag than the one every edition expects.
class InstallationError : public std::runtime_error
{
public:
    InstallationError() : std::runtime_error("Erreur d'installation.") {}
};

// The program tag that every edition expects in the reference database (table tblNordavel).
inline constexpr const char *ReferenceTagProgram = "Gx-Tav";
inline constexpr const char *ReferenceTagVersion = "1.0";

// The data module: owns the read-only connection to the reference database and knows the file type
// of the edition's project files.
class TTavDM
{
public:
    // Opens the reference database and checks its tag. Throws gx::db::DbError when the database
    // cannot be opened and InstallationError when the tag is not ReferenceTagProgram /
    // ReferenceTagVersion.
    TTavDM(const QString &referencePath, const QByteArray &password, TGxAppTavProgrammeMode mode);

    db::Database &GetConnection() { return *FDSQLite; }
    const EditionInfo &Edition() const { return FEdition; }

private:
    EditionInfo FEdition;
    std::unique_ptr<db::Database> FDSQLite;
};

} // namespace gx
