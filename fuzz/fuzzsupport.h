#pragma once

#include "core/app/dialogservice.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace gx::fuzz
{

// The core's debug lines would be written for every input: the fuzz runs keep them back.
inline const bool QuietLogs = (QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false")), true);

// Swallows what the core would show; a fuzzed input is expected to be refused with a message.
class SilentDialogService : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override
    {
        lastMessage = request.message;
        ++count;
        return DialogReply{};
    }
    QString lastMessage;
    int count = 0;
};

// A folder of this process for the files an input becomes, removed at exit: in memory when the
// system offers it, since every input is written once.
inline QString scratchFolder()
{
    static const QTemporaryDir folder(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/gx-fuzz-XXXXXX"));
    if (!folder.isValid())
        __builtin_trap();
    return folder.path();
}

inline void writeFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
}

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace gx::fuzz
