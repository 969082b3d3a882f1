#include "ui/help/helpcollection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gx::ui
{

namespace
{

// Copies source over target unless target is already as new; false when target cannot be made.
bool refresh(const QString &source, const QString &target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (to.exists() && to.size() == from.size() && to.lastModified() >= from.lastModified())
        return true;
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return false;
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
    if (!refresh(guide, cache.filePath(QString::fromUtf8(HelpGuideFileName))) || !refresh(collection, copy))
        return QString();
    return copy;
}

} // namespace gx::ui
