#include "core/file/projectversions.h"

#include "core/db/database.h"
#include "core/db/statement.h"
#include "core/file/atomicfilereplace.h"
#include "core/file/filefingerprint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace gx
{

namespace
{

const QString Extension = QStringLiteral(".gxorn");
// Milliseconds, so that two saves in the same second keep two versions.
const QString MomentFormat = QStringLiteral("yyyyMMdd-HHmmsszzz");

using Counts = std::pair<int, int>; // buildings, measures

// A project file as the program last read or wrote it.
struct KnownFile {
    TGxFileFingerprint file;
    Counts counts;
};

struct Process {
    QString root;
    TGxVersionRetention rule;
    bool failureTold = false;
    std::map<QString, KnownFile> known; // by the file's full path
};

Process &process()
{
    static Process p;
    return p;
}

QString infoPathOf(const QString &copyPath)
{
    return copyPath.left(copyPath.size() - Extension.size()) + QStringLiteral(".json");
}

int countRows(db::Database &db, const QString &table)
{
    auto count = db.prepare(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table);
    return count.step() ? count.intValue(QStringLiteral("n")) : -1;
}

// Buildings and measures of a copy; -1 each when it is not a project of ours (whatever the save
// replaces is kept, even a file some other program put there).
Counts countsOf(const QString &copyPath, const QByteArray &key)
{
    try {
        db::Database db(copyPath, db::OpenMode::ReadOnly, key);
        return {countRows(db, QStringLiteral("tblSite")),
                countRows(db, QStringLiteral("tblMesureImplantee"))};
    } catch (const std::exception &) {
        return {-1, -1};
    }
}

// What the list shows of a copy, beside it. Without counts, the list counts the copy itself.
void writeInfo(const QString &copyPath, const QString &projectPath, const QDateTime &savedAt,
               const std::optional<Counts> &counts)
{
    QJsonObject info{{QStringLiteral("projet"), projectPath},
                     {QStringLiteral("enregistre"), savedAt.toString(Qt::ISODateWithMs)}};
    if (counts) {
        info.insert(QStringLiteral("batiments"), counts->first);
        info.insert(QStringLiteral("mesures"), counts->second);
    }
    try {
        TGxAtomicFileReplace::WriteFile(infoPathOf(copyPath), QJsonDocument(info).toJson(),
                                        TGxNewFileAccess::OwnerOnly);
    } catch (const std::exception &) {
        // The copy alone is the version; its description is read again from it when listed.
    }
}

[[noreturn]] void refuseVersion(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

TGxVersionRetention TGxVersionRetention::FromSettings(const QSettings &settings)
{
    TGxVersionRetention rule;
    bool ok = false;
    const int latest = settings.value(QStringLiteral("Versions/Dernieres")).toInt(&ok);
    if (ok && latest >= 0)
        rule.latest = latest;
    const int days = settings.value(QStringLiteral("Versions/Jours")).toInt(&ok);
    if (ok && days >= 0)
        rule.days = days;
    return rule;
}

TGxVersionRetention TGxVersionRetention::FromUserSettings()
{
    return FromSettings(QSettings(QStringLiteral("Nordavel"), QStringLiteral("Tav")));
}

std::vector<std::size_t> VersionsToPrune(const std::vector<QDateTime> &savedAt, const QDateTime &now,
                                         const TGxVersionRetention &rule)
{
    std::vector<std::size_t> newestFirst(savedAt.size());
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
        newestFirst[i] = i;
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return savedAt[a] > savedAt[b]; });
    const QDate today = now.toLocalTime().date();
    std::set<QDate> daysKept;
    std::vector<std::size_t> pruned;
    for (std::size_t rank = 0; rank < newestFirst.size(); ++rank) {
        const std::size_t i = newestFirst[rank];
        const QDate day = savedAt[i].toLocalTime().date();
        const qint64 age = day.daysTo(today);
        // The newest of a day comes first in this walk: it is the one a day keeps.
        const bool dayKeeps = age >= 0 && age < rule.days && daysKept.insert(day).second;
        if (rank < static_cast<std::size_t>(std::max(rule.latest, 0)) || dayKeeps)
            continue;
        pruned.push_back(i);
    }
    std::sort(pruned.begin(), pruned.end());
    return pruned;
}

TGxProjectVersions::TGxProjectVersions(const QString &root, const QString &projectPath)
    : m_projectPath(QFileInfo(projectPath).absoluteFilePath())
{
    // The file's full path names its folder, its own folder's links resolved: the same whether the
    // file is there yet, or gone for a while.
    const QFileInfo file(m_projectPath);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString identity = (folder.isEmpty() ? QDir::cleanPath(file.absolutePath()) : folder) +
                             QLatin1Char('/') + file.fileName();
    const QByteArray key =
        QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    m_folder = root + QLatin1Char('/') + QString::fromLatin1(key);
}

QString TGxProjectVersions::DefaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/versions");
}

void TGxProjectVersions::KeepCurrentFile(const TGxVersionRetention &rule, const QDateTime &now)
{
    const QFileInfo current(m_projectPath);
    if (rule.KeepsNone() || !current.isFile())
        return;
    // The counts the program knew hold for this file only if nobody changed it since.
    std::optional<Counts> counts;
    const auto known = process().known.find(m_projectPath);
    const auto unchanged = [&](const TGxFileFingerprint &then) {
        return then.ChangeOf(TGxFileFingerprint::Of(m_projectPath)) == TGxFileFingerprint::Change::None;
    };
    if (known != process().known.end() && unchanged(known->second.file))
        counts = known->second.counts;
    if (!QDir().mkpath(m_folder))
        refuseVersion(QStringLiteral("le dossier %1 ne peut pas être créé").arg(m_folder));
    // The copies hold a person's data: the folders are theirs alone.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(QFileInfo(m_folder).absolutePath(), ownerOnly);
    QFile::setPermissions(m_folder, ownerOnly);

    // The version is dated by when its content was written, not by when it was replaced.
    const QDateTime savedAt = current.lastModified().toUTC();
    QString copyPath = m_folder + QLatin1Char('/') + savedAt.toString(MomentFormat) + Extension;
    for (int n = 2; QFileInfo::exists(copyPath); ++n)
        copyPath = m_folder + QLatin1Char('/') + savedAt.toString(MomentFormat) + QLatin1Char('-') +
                   QString::number(n) + Extension;

    QFile source(m_projectPath);
    if (!source.open(QIODevice::ReadOnly))
        refuseVersion(QStringLiteral("le fichier %1 ne peut pas être lu").arg(m_projectPath));
    {
        TGxAtomicFileReplace copy(copyPath, TGxNewFileAccess::OwnerOnly);
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
                refuseVersion(QStringLiteral("le fichier %1 ne peut pas être lu").arg(m_projectPath));
            copy.Write(chunk);
        }
        copy.Commit();
    }
    writeInfo(copyPath, m_projectPath, savedAt, counts);
    Prune(rule, now);
}

std::vector<TGxProjectVersion> TGxProjectVersions::List() const
{
    std::vector<TGxProjectVersion> versions;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*") + Extension}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        TGxProjectVersion version;
        version.path = file.absoluteFilePath();
        version.size = file.size();
        QFile infoFile(infoPathOf(version.path));
        QJsonObject info;
        if (infoFile.open(QIODevice::ReadOnly) && infoFile.size() < 64 * 1024)
            info = QJsonDocument::fromJson(infoFile.readAll()).object();
        version.savedAt =
            QDateTime::fromString(info.value(QStringLiteral("enregistre")).toString(), Qt::ISODateWithMs);
        if (!version.savedAt.isValid()) {
            const QString moment = file.completeBaseName().left(MomentFormat.size());
            version.savedAt = QDateTime::fromString(moment, MomentFormat);
            version.savedAt.setTimeSpec(Qt::UTC);
        }
        if (!version.savedAt.isValid())
            continue; // not one of ours
        version.counted =
            info.contains(QStringLiteral("batiments")) && info.contains(QStringLiteral("mesures"));
        version.buildings = info.value(QStringLiteral("batiments")).toInt(-1);
        version.measures = info.value(QStringLiteral("mesures")).toInt(-1);
        versions.push_back(version);
    }
    std::sort(versions.begin(), versions.end(), [](const TGxProjectVersion &a, const TGxProjectVersion &b) {
        return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.path > b.path;
    });
    return versions;
}

std::vector<TGxProjectVersion> TGxProjectVersions::ListCounted(const QByteArray &key) const
{
    std::vector<TGxProjectVersion> versions = List();
    for (TGxProjectVersion &version : versions) {
        if (version.counted)
            continue;
        std::tie(version.buildings, version.measures) = countsOf(version.path, key);
        version.counted = true;
        writeInfo(version.path, m_projectPath, version.savedAt, Counts{version.buildings, version.measures});
    }
    return versions;
}

void TGxProjectVersions::Prune(const TGxVersionRetention &rule, const QDateTime &now) const
{
    const std::vector<TGxProjectVersion> versions = List();
    std::vector<QDateTime> moments;
    for (const auto &version : versions)
        moments.push_back(version.savedAt);
    for (std::size_t i : VersionsToPrune(moments, now, rule))
        Remove(versions[i]);
}

void TGxProjectVersions::Remove(const TGxProjectVersion &version)
{
    QFile::remove(version.path);
    QFile::remove(infoPathOf(version.path));
}

void TGxProjectVersions::SetRootForSaves(const QString &root, const TGxVersionRetention &rule)
{
    process() = {root, rule, false, {}};
}

QString TGxProjectVersions::RootForSaves()
{
    return process().root;
}

bool TGxProjectVersions::FailureIsNews(bool failed)
{
    const bool news = failed && !process().failureTold;
    process().failureTold = failed;
    return news;
}

void TGxProjectVersions::RememberFile(const QString &path, int buildings, int measures)
{
    if (process().root.isEmpty())
        return;
    process().known[QFileInfo(path).absoluteFilePath()] = {TGxFileFingerprint::Of(path),
                                                           {buildings, measures}};
}

std::optional<TGxFileFingerprint> TGxProjectVersions::RememberedFingerprint(const QString &path)
{
    const auto known = process().known.find(QFileInfo(path).absoluteFilePath());
    if (known == process().known.end())
        return std::nullopt;
    return known->second.file;
}

TGxVersionRetention TGxProjectVersions::RuleForSaves()
{
    return process().rule;
}

} // namespace gx
