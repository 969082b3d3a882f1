#include "file/atomicfilereplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gx
{

namespace
{

const QLatin1String TemporaryMark(".tmp-");

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Data and size of the file reach the disk before the file takes the target's name.
void syncFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        fail(QStringLiteral("Impossible d’ouvrir le fichier %1 : %2").arg(path, file.errorString()));
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    if (!synced)
        fail(
            QStringLiteral("Impossible d’écrire le fichier %1 sur le disque : %2").arg(path, systemReason()));
}

void renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const bool renamed = MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                                     reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    const QString reason = QStringLiteral("erreur %1").arg(GetLastError());
#else
    const bool renamed =
        ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    const QString reason = renamed ? QString() : systemReason();
#endif
    if (!renamed)
        fail(QStringLiteral("Impossible de remplacer le fichier %1 : %2").arg(to, reason));
}

// Makes the rename itself durable. Best effort: the rename is done and the file's content is on
// disk already; some file systems refuse to sync a folder, and that must not turn a completed save
// into a reported failure.
void syncFolder([[maybe_unused]] const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace

TGxAtomicFileReplace::TGxAtomicFileReplace(const QString &target)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate =
            m_target + TemporaryMark +
            QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporary = candidate;
            return;
        }
        if (file.exists())
            continue;
        fail(QStringLiteral("Impossible de créer le fichier %1 : %2").arg(candidate, file.errorString()));
    }
    fail(QStringLiteral("Impossible de créer un fichier temporaire pour %1").arg(m_target));
}

TGxAtomicFileReplace::~TGxAtomicFileReplace()
{
    if (!m_committed)
        removeTemporary();
}

void TGxAtomicFileReplace::removeTemporary() const
{
    QFile::remove(m_temporary + QStringLiteral("-journal"));
    QFile::remove(m_temporary);
}

void TGxAtomicFileReplace::Commit()
{
    syncFile(m_temporary);
    renameOver(m_temporary, m_target);
    m_committed = true;
    syncFolder(QFileInfo(m_target).absolutePath());
}

bool TGxAtomicFileReplace::IsTemporaryOf(const QString &fileName, const QString &targetFileName)
{
    static const QRegularExpression suffix(QStringLiteral("^[0-9a-f]{8}(-journal)?$"));
    const QString prefix = targetFileName + TemporaryMark;
    return fileName.startsWith(prefix) && suffix.match(fileName.mid(prefix.size())).hasMatch();
}

void TGxAtomicFileReplace::RemoveStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    QDir folder = info.absoluteDir();
    const QString targetName = info.fileName();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsTemporaryOf(name, targetName))
            folder.remove(name);
    }
}

} // namespace gx
