#include "core/file/recoverystore.h"

#include "core/app/dialogservice.h"
#include "core/db/database.h"
#include "core/file/atomicfilereplace.h"
#include "core/file/filechecks.h"
#include "core/file/projectfile.h"
#include "core/file/projectfilewriter.h"
#include "core/file/projectlock.h"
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
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder of the user's that nobody else may enter; one of theirs open to others is closed first.
bool isPrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {
    };
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return ::stat(native.constData(), &st) == 0 && (st.st_mode & 077) == 0;
}

bool isOwnRegularFile(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// A description: a small regular file of the user's, opened without waiting.
bool readOwnFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {
    };
    bool read = false;
    if (::fstat(fd, &st) == 0 && isOwnRegularFile(st) && st.st_size <= maxBytes) {
        bytes.resize(qsizetype(st.st_size));
        const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
        read = n == ssize_t(bytes.size());
    }
    ::close(fd);
    return read;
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

TGxRecoveryStore::TGxRecoveryStore(const QString &folder, const QString &extension)
    : m_usualFolder(QDir::cleanPath(folder)), m_extension(extension),
      m_owner(QUuid::createUuid().toString(QUuid::Id128).left(12))
{
}

TGxRecoveryStore::~TGxRecoveryStore() = default;

QString TGxRecoveryStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

void TGxRecoveryStore::resolveFolder() const
{
    if (!m_folder.isEmpty())
        return;
    m_folder = m_usualFolder;
    const QByteArray native = QFile::encodeName(m_usualFolder);
    struct stat st {
    };
    struct stat link {
    };
    const bool exists = ::stat(native.constData(), &st) == 0;
    const bool dangling = !exists && ::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    // Missing (made at the first copy), private, or something that is no folder at all (no copy
    // can be kept, as before): the usual place. A link to nowhere is not: someone may make its
    // target later.
    if ((!exists && !dangling) || (exists && !S_ISDIR(st.st_mode)) ||
        (exists && isPrivateFolder(m_usualFolder)))
        return;
    for (int n = 1; n <= 9; ++n) {
        const QString candidate = m_usualFolder + QStringLiteral("-%1").arg(n);
        if (QFileInfo::exists(candidate)
                ? isPrivateFolder(candidate)
                : QDir().mkdir(candidate,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
                      isPrivateFolder(candidate)) {
            m_folder = candidate;
            m_notice = QStringLiteral("Le dossier des copies de récupération %1 n'est pas réservé à "
                                      "l'utilisateur : les copies sont gardées dans %2.")
                           .arg(m_usualFolder, candidate);
            return;
        }
    }
    m_notice = QStringLiteral("Le dossier des copies de récupération %1 n'est pas réservé à l'utilisateur : "
                              "aucune copie n'est gardée.")
                   .arg(m_usualFolder);
    m_folder = m_usualFolder;
}

const QString &TGxRecoveryStore::Folder() const
{
    resolveFolder();
    return m_folder;
}

const QString &TGxRecoveryStore::FolderNotice() const
{
    resolveFolder();
    return m_notice;
}

bool TGxRecoveryStore::Register()
{
    if (m_lock)
        return true;
    resolveFolder();
    if (!QDir().mkpath(m_folder))
        return false;
    // The copies hold a person's data: the folder is theirs alone, or none is used.
    if (!isPrivateFolder(m_folder))
        return false;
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
    resolveFolder();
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
    if (owner == m_owner)
        return true;
    // A lock nobody can be shown to hold (empty, garbled, from before the last start, of a process
    // gone or a number recycled) is removed: its copies are offered.
    return !TGxProjectLock::RemoveUnlessHeld(m_folder + QLatin1Char('/') + owner + LockSuffix);
}

std::vector<TGxRecoveryEntry> TGxRecoveryStore::Abandoned() const
{
    std::vector<TGxRecoveryEntry> entries;
    resolveFolder();
    if (!isPrivateFolder(m_folder))
        return entries;
    const QDir folder(m_folder);
    const QStringList names = folder.entryList({QLatin1Char('*') + m_extension},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        // Only a regular file of the user's, never through a link: anything else is not a copy.
        struct stat st {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !isOwnRegularFile(st))
            continue;
        const QString owner = ownerOf(path);
        if (owner.isEmpty() || ownerIsLive(owner))
            continue;
        TGxRecoveryEntry entry;
        entry.copyPath = path;
        QByteArray description;
        if (readOwnFile(InfoPathOf(entry.copyPath), 64 * 1024, description))
            entry.hasInfo = TGxRecoveryInfo::FromJson(description, entry.info);
        if (!entry.hasInfo)
            entry.info.savedAt = QDateTime::fromSecsSinceEpoch(st.st_mtime, Qt::UTC);
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.info.savedAt < b.info.savedAt; });
    return entries;
}

std::vector<TGxRecoveryEntry> TGxRecoveryStore::ClaimAbandoned()
{
    std::vector<TGxRecoveryEntry> entries = Abandoned();
    if (entries.empty() || !Register())
        return entries;
    std::vector<TGxRecoveryEntry> claimed;
    for (TGxRecoveryEntry &entry : entries) {
        // The rename is the claim: of two programs, one finds the copy gone.
        entry.copyPath = Adopt(entry.copyPath);
        if (!entry.copyPath.isEmpty())
            claimed.push_back(entry);
    }
    return claimed;
}

QString TGxRecoveryStore::Adopt(const QString &copyPath)
{
    if (ownerOf(copyPath) == m_owner)
        return copyPath;
    const QString target = NewCopyPath();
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
    // Listed as a regular file of the user's; a pipe put in its place since would block the reading.
    struct stat st {
    };
    if (::lstat(QFile::encodeName(entry.copyPath).constData(), &st) != 0 || !isOwnRegularFile(st)) {
        reason = QStringLiteral("La copie n'est pas un fichier ordinaire de l'utilisateur.");
        return nullptr;
    }
    KeptMessages kept;
    const TGxTavProjectContext quiet{
        context.catalogue, kept,          context.progExeName, context.progVersion, context.dbPassword,
        context.edition,   context.locale};
    {
        // A first reading without a word to the person tells whether the copy is whole and ours.
        TGxTavProject trial(quiet);
        if (!QFileInfo(entry.copyPath).isReadable() || !trial.LoadFromFile(entry.copyPath)) {
            reason = kept.text.isEmpty() ? QStringLiteral("La copie est illisible.") : kept.text;
            return nullptr;
        }
    }
    auto project = std::make_unique<TGxTavProject>(context);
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
