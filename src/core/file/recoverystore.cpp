/*
 * Keeps encrypted recovery copies of open projects and finds those left by programs that have
 * ended. A TGxRecoverySnapshot holds the project's rows in memory; WriteTo exports them to an
 * encrypted copy, then writes a JSON description beside it. A TGxRecoveryStore ties copies to
 * programs through file names and lock files, so Register must succeed before other programs see
 * this one's copies as live. Abandoned lists the copies whose owner is gone, Adopt renames one
 * under the current owner, Read loads it and Remove deletes it.
 */
#include "core/file/recoverystore.h"

#include "core/app/dialogservice.h"
#include "core/db/database.h"
#include "core/file/atomicfilereplace.h"
#include "core/file/projectfile.h"
#include "core/file/projectfilewriter.h"
#include "core/project/project.h"
#include "core/project/projectcontext.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace gx
{

namespace
{

const QString LockSuffix = QStringLiteral(".lock");
const QString InfoSuffix = QStringLiteral(".json");

// Runs one statement on the snapshot's connection; the key is bound as bytes, never written into
// the SQL text.
void run(db::Database &db, const char *sql, const QString &path = QString(), const QByteArray &key = {})
{
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db.handle(), sql, -1, &statement, nullptr);
    // A null path means that the SQL has no parameters; only the ATTACH statement passes one, with
    // the key as its second parameter.
    if (rc == SQLITE_OK && !path.isNull()) {
        const QByteArray utf8 = path.toUtf8();
        sqlite3_bind_text(statement, 1, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement, 2, key.constData(), key.size(), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) {
        // Rows are dropped, but stepping to the end is what makes a SELECT such as
        // sqlcipher_export do its work.
        do
            rc = sqlite3_step(statement);
        while (rc == SQLITE_ROW);
    }
    // Copied before finalizing, since later SQLite calls on the connection may overwrite the text.
    const std::string message = sqlite3_errmsg(db.handle());
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        throw std::runtime_error(message);
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths see through symbolic links but are empty for a missing file, so two missing
    // files would compare equal; hence the fallback to cleaned absolute paths.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// "<owner>-<n><extension>" → "<owner>".
QString ownerOf(const QString &copyPath)
{
    const QString name = QFileInfo(copyPath).fileName();
    // The last dash is the separator: "ab12-3.x" gives "ab12". A name without a dash comes back
    // whole, and one starting with its only dash gives an empty owner, which Abandoned skips.
    return name.left(name.lastIndexOf(QLatin1Char('-')));
}

// Keeps what the reading of a copy would have told the person, to list it as the reason.
class KeptMessages : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override
    {
        // Only the first non-empty message is kept; later ones don't replace it.
        if (text.isEmpty())
            text = request.message;
        return DialogReply{};
    }
    QString text;
};

} // namespace

QByteArray TGxRecoveryInfo::ToJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("original"), originalPath);
    object.insert(QStringLiteral("time"), savedAt.toUTC().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("number"), noDossier);
    return QJsonDocument(object).toJson();
}

bool TGxRecoveryInfo::FromJson(const QByteArray &json, TGxRecoveryInfo &info)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QDateTime time =
        QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    // An empty "original" is accepted, as it stands for a project never saved, but a missing one
    // is not. `info` is filled only after these checks, so a failed reading leaves it untouched.
    if (!time.isValid() || !object.value(QStringLiteral("original")).isString())
        return false;
    info.originalPath = object.value(QStringLiteral("original")).toString();
    info.savedAt = time.toUTC();
    info.noDossier = object.value(QStringLiteral("number")).toString();
    return true;
}

TGxRecoverySnapshot::TGxRecoverySnapshot(const TGxTavProject &project, const TGxRecoveryInfo &info)
    : m_memory(std::make_unique<db::Database>(db::Database::InMemory{})),
      m_key(TGxTavProjectFile::FileKey(project.Context())), m_info(info)
{
    // Must precede the writer: SQLite fixes a database's encoding once its first content is
    // created.
    m_memory->exec(QStringLiteral("PRAGMA encoding = 'UTF-8'"));
    TGxTavProjectFileWriter(project, *m_memory).Write();
}

TGxRecoverySnapshot::~TGxRecoverySnapshot() = default;

void TGxRecoverySnapshot::WriteTo(const QString &copyPath)
{
    // Checked before any file is created, so a refusal leaves the disk as it was.
    if (!m_info.originalPath.isEmpty() && sameFile(copyPath, m_info.originalPath))
        throw std::runtime_error("Une copie de récupération ne remplace jamais le fichier du projet.");
    TGxAtomicFileReplace replacement(copyPath, TGxNewFileAccess::OwnerOnly);
    TGxAtomicFileReplace::RemoveStaleTemporaries(copyPath);
    // The snapshot is plain and in memory: it becomes an encrypted file in one export, the key
    // derivation and the encryption happening here, on the worker thread.
    run(*m_memory, "ATTACH DATABASE ?1 AS copie KEY ?2", replacement.TemporaryPath(), m_key);
    try {
        run(*m_memory, "SELECT sqlcipher_export('copie')");
    } catch (...) {
        // Frees the name "copie", so that a later WriteTo on this snapshot can attach again.
        run(*m_memory, "DETACH DATABASE copie");
        throw;
    }
    // SQLite must have let go of the temporary file before Commit puts it in place.
    run(*m_memory, "DETACH DATABASE copie");
    replacement.Commit();
    // Written last, so a description never precedes its copy. If this fails, the copy remains and
    // Abandoned lists it by its file date.
    TGxAtomicFileReplace::WriteFile(TGxRecoveryStore::InfoPathOf(copyPath), m_info.ToJson(),
                                    TGxNewFileAccess::OwnerOnly);
}

// Id128 writes the UUID as bare hexadecimal digits, so the 12 kept contain no dash and ownerOf can
// split the name.
TGxRecoveryStore::TGxRecoveryStore(const QString &folder, const QString &extension)
    : m_folder(folder), m_extension(extension), m_owner(QUuid::createUuid().toString(QUuid::Id128).left(12))
{
}

TGxRecoveryStore::~TGxRecoveryStore() = default;

QString TGxRecoveryStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

bool TGxRecoveryStore::Register()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    // The copies hold a person's data: the folder is theirs alone.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Held in a local until the lock is taken: m_lock stays null after a failure, IsRegistered
    // stays false and Register can be tried again.
    auto lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + m_owner + LockSuffix);
    // Held for the whole run: its age says nothing, only whether its process lives.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

QString TGxRecoveryStore::NewCopyPath()
{
    // The first copy gets number 1. Numbers aren't reused within a run, even when Adopt asks for a
    // name and its rename then fails.
    return m_folder + QLatin1Char('/') + m_owner + QLatin1Char('-') + QString::number(++m_sequence) +
           m_extension;
}

QString TGxRecoveryStore::InfoPathOf(const QString &copyPath)
{
    const QFileInfo file(copyPath);
    // Only the last suffix is replaced: "ab12-3.x" gives "ab12-3.json".
    return file.path() + QLatin1Char('/') + file.completeBaseName() + InfoSuffix;
}

bool TGxRecoveryStore::ownerIsLive(const QString &owner) const
{
    // This store's own copies count as live whether or not Register has run.
    if (owner == m_owner)
        return true;
    QLockFile lock(m_folder + QLatin1Char('/') + owner + LockSuffix);
    lock.setStaleLockTime(0);
    // Taken: nobody held it, or its process is gone (QLockFile removes such a lock). Released at
    // once, which removes the file.
    if (lock.tryLock(0))
        return false;
    // Only a lock held by another process means live; other errors, such as a denied permission,
    // count as not live.
    return lock.error() == QLockFile::LockFailedError;
}

std::vector<TGxRecoveryEntry> TGxRecoveryStore::Abandoned() const
{
    std::vector<TGxRecoveryEntry> entries;
    const QDir folder(m_folder);
    const QFileInfoList files =
        folder.entryInfoList({QLatin1Char('*') + m_extension}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString owner = ownerOf(file.filePath());
        if (owner.isEmpty() || ownerIsLive(owner))
            continue;
        TGxRecoveryEntry entry;
        entry.copyPath = file.filePath();
        QFile info(InfoPathOf(entry.copyPath));
        // The read is capped at 64 KiB; a longer description is cut short, fails to parse and
        // counts as missing.
        if (info.open(QIODevice::ReadOnly))
            entry.hasInfo = TGxRecoveryInfo::FromJson(info.read(64 * 1024), entry.info);
        // Without a description the copy is still listed, dated by its last modification so that
        // it can be sorted.
        if (!entry.hasInfo)
            entry.info.savedAt = file.lastModified().toUTC();
        entries.push_back(entry);
    }
    // The listing is already in name order, and the stable sort keeps that order for equal times.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.info.savedAt < b.info.savedAt; });
    return entries;
}

QString TGxRecoveryStore::Adopt(const QString &copyPath)
{
    const QString target = NewCopyPath();
    // QFile::rename doesn't overwrite an existing target. Read uses the entry's copyPath, so an
    // entry read after adoption needs the returned path.
    if (!QFile::rename(copyPath, target))
        return QString();
    QFile::rename(InfoPathOf(copyPath), InfoPathOf(target));
    return target;
}

void TGxRecoveryStore::Remove(const QString &copyPath)
{
    // Removing a missing file merely returns false, so a copy without a description goes through
    // the same steps.
    QFile::remove(copyPath);
    QFile::remove(InfoPathOf(copyPath));
    TGxAtomicFileReplace::RemoveStaleTemporaries(copyPath);
    TGxAtomicFileReplace::RemoveStaleTemporaries(InfoPathOf(copyPath));
}

std::unique_ptr<TGxTavProject> TGxRecoveryStore::Read(const TGxTavProjectContext &context,
                                                      const TGxRecoveryEntry &entry, QString &reason)
{
    // Declared before `trial`, so it outlives the project that reports to it.
    KeptMessages kept;
    const TGxTavProjectContext quiet{
        context.catalogue, kept,          context.progExeName, context.progVersion, context.dbPassword,
        context.edition,   context.locale};
    {
        // A first reading without a word to the person tells whether the copy is whole and ours.
        TGxTavProject trial(quiet);
        // An unreadable file stops here before any loading, so `kept` is empty and the general
        // reason is used.
        if (!QFileInfo(entry.copyPath).isReadable() || !trial.LoadFromFile(entry.copyPath)) {
            reason = kept.text.isEmpty() ? QStringLiteral("La copie est illisible.") : kept.text;
            return nullptr;
        }
    }
    auto project = std::make_unique<TGxTavProject>(context);
    // The trial was tied to the silent dialogs, so the project handed back is loaded afresh with
    // the caller's context. The file may have changed in between, hence the second check.
    if (!project->LoadFromFile(entry.copyPath)) {
        reason = QStringLiteral("La copie est illisible.");
        return nullptr;
    }
    // Opened under its original name, as unsaved work: the next save writes the original file.
    project->Filename = entry.hasInfo ? entry.info.originalPath : QString();
    project->DataChanged();
    return project;
}

} // namespace gx
