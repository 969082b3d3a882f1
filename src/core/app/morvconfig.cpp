#include "core/app/morvconfig.h"

#include "core/file/filechecks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace gx
{

namespace
{

std::unique_ptr<TMorvOptions> optionsOf(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    return std::make_unique<TMorvOptions>(text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
}

std::unique_ptr<TMorvOptions> readFile(const QString &path)
{
    QByteArray bytes;
    if (!QFile::exists(path) || !ReadInputDocument(path, bytes, 1024 * 1024).isEmpty())
        return nullptr;
    return optionsOf(bytes);
}

std::unique_ptr<TMorvOptions> readResource(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    return optionsOf(file.readAll());
}

} // namespace

std::unique_ptr<TMorvOptions> loadConfigOptions(const QString &programFolder, const QString &resourcePath,
                                                const QString &systemFolder)
{
    const QString name = QLatin1String(ConfigFileName);
    if (auto options = readFile(QDir(programFolder).filePath(name)))
        return options;
    if (!systemFolder.isEmpty())
        if (auto options = readFile(QDir(systemFolder).filePath(name)))
            return options;
    return readResource(resourcePath);
}

} // namespace gx
