#include "ui/help/helpcollection.h"

#include "core/file/atomicfilereplace.h"
#include "ui/help/helpguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gx::ui
{

namespace
{

// Copies source over target unless target is already as new; false when target cannot be made.
// Only a regular file of bounded size is copied, and only a regular file is kept as the copy.
bool refresh(const QString &source, const QString &target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (to.isFile() && !to.isSymLink() && to.size() == from.size() &&
        to.lastModified() >= from.lastModified())
        return true;
    QByteArray content;
    if (!ReadRegularFile(source, HelpGuideLimits::MaxFileBytes, &content))
        return false;
    // Written beside and renamed over; a link planted in the cache is removed first, never written
    // through, and a device or a pipe there is refused.
    if (to.isSymLink() && !QFile::remove(target))
        return false;
    try {
        TGxAtomicFileReplace copy(target, TGxNewFileAccess::Shared);
        copy.Write(content);
        copy.Commit();
    } catch (const std::exception &) {
        return false;
    }
    // The copy must be writable even when the installed original is not.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return true;
}

} // namespace

QString PrepareHelpCollection(const QString &programFolder, const QString &cacheFolder)
{
    const QDir program(programFolder);
    const QString collection = program.filePath(QString::fromUtf8(HelpCollectionFileName));
    const QString guide = program.filePath(QString::fromUtf8(HelpGuideFileName));
    if (!QFileInfo::exists(collection) || !QFileInfo::exists(guide))
        return QString();
    const QDir cache(cacheFolder);
    if (!cache.mkpath(QStringLiteral(".")))
        return QString();
    const QString copy = cache.filePath(QString::fromUtf8(HelpCollectionFileName));
    // A newer guide with a stale collection (or the reverse) would show old pages: both go together.
    const QString guideCopy = cache.filePath(QString::fromUtf8(HelpGuideFileName));
    if (!refresh(guide, guideCopy) || !refresh(collection, copy))
        return QString();
    // The help engine opens what the collection names and reads pages without bounds: both are
    // checked before it sees them.
    if (!CollectionRegistersTheGuideAlone(copy) || !GuideIsSound(guideCopy))
        return QString();
    return copy;
}

} // namespace gx::ui
