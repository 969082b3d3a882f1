/*
 * Reads the configuration as ini lines, trying the file in the program folder first and the given
 * resource second, so a readable file replaces the resource entirely and the two are never merged.
 */
#include "core/app/morvconfig.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace gx
{

namespace
{

std::unique_ptr<TMorvOptions> readOptions(const QString &path)
{
    QFile file(path);
    // A file that exists but cannot be opened counts as absent, so the resource is used instead.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QString text = QString::fromUtf8(file.readAll());
    return std::make_unique<TMorvOptions>(text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
}

} // namespace

std::unique_ptr<TMorvOptions> loadConfigOptions(const QString &programFolder, const QString &resourcePath)
{
    if (auto options = readOptions(QDir(programFolder).filePath(QLatin1String(ConfigFileName))))
        return options;
    return readOptions(resourcePath);
}

} // namespace gx
