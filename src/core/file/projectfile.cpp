#include "core/file/projectfile.h"

#include "core/app/dialogservice.h"
#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/db/statement.h"
#include "core/db/unencryptedfiles.h"
#include "core/file/atomicfilereplace.h"
#include "core/file/projectfilereader.h"
#include "core/file/projectfileschema.h"
#include "core/file/projectfilewriter.h"
#include "core/file/projectversions.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "core/project/totalscheck.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace gx
{

namespace
{

// Neither a database of ours nor a project file: shown as "Ceci n’est pas un fichier …".
class NotAProjectFile : public std::runtime_error
{
public:
    NotAProjectFile() : std::runtime_error("not a project file") {}
};

// What a version kept of this file will show without opening it again.
void rememberFile(const TGxTavProject &project, const QString &path)
{
    int measures = 0;
    for (const auto &site : project.Sites())
        measures += site->MesureImplantee().Count();
    TGxProjectVersions::RememberFile(path, static_cast<int>(project.Sites().size()), measures);
}

bool isCorruption(const db::DbError &error)
{
    const int primary = error.code() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

// The project-file fuzz target reads and writes plain files (db/unencryptedfiles.h): an empty key
// opens one there, and is refused everywhere else.
QByteArray TGxTavProjectFile::FileKey(const TGxTavProjectContext &context)
{
    return db::OpensUnencryptedFiles() ? QByteArray() : context.dbPassword;
}

bool TGxTavProject::SaveToFile(const QString &path)
{
    return TGxTavProjectFile(*this).Save(path);
}

bool TGxTavProject::LoadFromFile(const QString &path)
{
    return TGxTavProjectFile(*this).Load(path);
}

bool TGxTavProject::SealIt()
{
    return TGxTavProjectFile(*this).Seal();
}

bool TGxTavProjectFile::Save(const QString &path)
{
    // A project whose totals the program's other commands would refuse is never written.
    CheckTotalsInRange(m_project);
    // The target is checked (kind, permissions) before anything is removed or written.
    TGxAtomicFileReplace replacement(path, TGxNewFileAccess::OwnerOnly);
    TGxAtomicFileReplace::RemoveStaleTemporaries(path);
    TGxTavProjectFileIds ids;
    {
        db::Database db(replacement.TemporaryPath(), db::OpenMode::Create, FileKey(m_project.Context()));
        db.exec(QStringLiteral("PRAGMA encoding = 'UTF-8'"));
        ids = TGxTavProjectFileWriter(m_project, db).Write();
    } // closed before it is flushed and renamed
    keepReplacedVersion(path);
    replacement.Commit();

    // The model takes the file's ids only once the file is in place.
    m_project.DBID = ids.projectId;
    for (std::size_t i = 0; i < ids.siteIds.size(); ++i)
        m_project.Sites()[i]->DBID = ids.siteIds[i];
    m_project.Filename = path;
    m_project.ClearModified();
    rememberFile(m_project, path);
    return true;
}

// The file about to be replaced becomes a previous version. A version that cannot be kept (a full
// disk, a folder refused) never stops the save: the person is told once, until a version is kept
// again, not at every save.
void TGxTavProjectFile::keepReplacedVersion(const QString &path) const
{
    const QString root = TGxProjectVersions::RootForSaves();
    if (root.isEmpty())
        return;
    try {
        TGxProjectVersions(root, path).KeepCurrentFile(TGxProjectVersions::RuleForSaves());
        TGxProjectVersions::FailureIsNews(false);
    } catch (const std::exception &e) {
        if (!TGxProjectVersions::FailureIsNews(true))
            return;
        DialogRequest request;
        request.type = TMorvDlgType::Warning;
        request.message = QStringLiteral("La version précédente du projet n’a pas pu être gardée : ") +
                          QString::fromUtf8(e.what()) + QLatin1Char('.');
        request.content = QStringLiteral("Le projet est tout de même enregistré.");
        m_project.Context().dialogs.show(request);
    }
}

std::unique_ptr<db::Database> TGxTavProjectFile::openOurFile(const QString &path) const
{
    // A directory, a pipe or a device is never a project file; a pipe would block the opening.
    if (!QFileInfo(path).isFile())
        throw NotAProjectFile();
    // Read-only: loading never writes into a file that someone else may have made.
    auto db = std::make_unique<db::Database>(path, db::OpenMode::ReadOnly, FileKey(m_project.Context()));
    db->exec(QStringLiteral("PRAGMA cell_size_check = ON"));
    // The quick check reads every page; a page cache that holds the whole file (up to 64 MiB) lets
    // the rows be read from it rather than read and decrypted a second time.
    const qint64 kib = std::min<qint64>(QFileInfo(path).size() / 1024 + 256, 64 * 1024);
    db->exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
    if (!TGxTavProjectFileSchema::HoldsOnlyOurTables(*db))
        throw NotAProjectFile();
    auto check = db->prepare(QStringLiteral("PRAGMA quick_check"));
    // SQLite names the result column after integrity_check, whatever the pragma.
    if (!check.step() || check.textValue(check.columnName(0)) != QLatin1String("ok"))
        throw NotAProjectFile();
    return db;
}

bool TGxTavProjectFile::Load(const QString &path)
{
    const auto &context = m_project.Context();
    std::unique_ptr<db::Database> db;
    QString fileProg;
    QString fileVersion;
    try {
        db = openOurFile(path);
        auto tag = db->prepare(QStringLiteral("SELECT * FROM tblNordavel ORDER BY id_Nordavel"));
        if (!tag.step())
            throw NotAProjectFile();
        fileProg = CutToBound(tag.textValue(QStringLiteral("Gx_PROG")), TGxTavTextBounds::Tag);
        fileVersion = CutToBound(tag.textValue(QStringLiteral("Gx_Version")), TGxTavTextBounds::Tag);
    } catch (const std::exception &) {
        context.ShowDialogError(QStringLiteral("Ceci n’est pas un fichier ") + context.edition.fileTypeName);
        return false;
    }
    if (fileProg.compare(context.progExeName, Qt::CaseInsensitive) != 0 ||
        fileVersion.compare(context.progVersion, Qt::CaseInsensitive) != 0) {
        context.ShowDialogError(OtherVersionMessage(fileProg, fileVersion, context.progExeName));
        return false;
    }
    if (!readContent(*db))
        return false;
    m_project.Filename = path;
    m_project.ClearModified();
    rememberFile(m_project, path);
    return true;
}

bool TGxTavProjectFile::readContent(db::Database &db)
{
    const auto &context = m_project.Context();
    try {
        TGxTavProjectFileReader reader(m_project, db);
        const TGxTavProjectFileHeader header = reader.ReadHeader();
        m_project.SetNoDossier(header.noDossier);
        m_project.SetGxProg(header.gxProg);
        m_project.FIsSealed = header.isSealed;
        m_project.SetIsConfirmedByUser(header.isConfirmedByUser);
        reader.ReadSites();
        reader.ReadMesures();
        reader.ReadSelections();
        return true;
    } catch (const db::DbError &e) {
        // Damage that the checks at opening could not see is still damage, not a fault of the project.
        context.ShowDialogError(isCorruption(e) ? QStringLiteral("Ceci n’est pas un fichier ") +
                                                      context.edition.fileTypeName
                                                : QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        context.ShowDialogError(QString::fromUtf8(e.what()));
    }
    return false;
}

QString TGxTavProjectFile::OtherVersionMessage(const QString &fileProg, const QString &fileVersion,
                                               const QString &progExeName)
{
    return QStringLiteral(
               "Ce fichier projet a été créé avec une autre version du progiciel, soit la version ") +
           fileProg + QStringLiteral(" ") + fileVersion + QStringLiteral(", ") +
           QStringLiteral("il ne peut donc être ouvert avec cette version du ") + progExeName +
           QStringLiteral("\n\n") + QStringLiteral("Utilisez la version ") + fileVersion +
           QStringLiteral(" du ") + fileProg +
           QStringLiteral(" avec laquelle vous avez créé ce fichier projet.");
}

bool TGxTavProjectFile::Seal()
{
    if (!m_project.AllBuildingsDefined()) {
        m_project.Context().ShowDialogError(
            QStringLiteral("Tous les bâtiments ne sont pas correctement saisis."));
        return false;
    }
    m_project.FIsSealed = true;
    // The custom part pays a building-wide rate: its base comes from the grid of the building's
    // nature, and any earlier bonification no longer applies.
    if (m_project.GxProg() == 3) {
        for (const auto &site : m_project.Sites()) {
            site->AppuiKWhBase = m_project.Catalogue().GetGrilleAppui(site->Nature).AppuiBase;
            site->SetAppuiBonis(0);
        }
    }
    return true;
}

} // namespace gx
