#pragma once

#include <QString>

#include <stdexcept>

namespace gx
{

// Errors of the catalogue dictionaries. A duplicate key is a defect of the reference database and
// ends its loading; a missing key means a caller asked for an identifier the catalogue never had.
[[noreturn]] inline void throwDuplicateKey(const char *dictionary, const QString &key)
{
    throw std::runtime_error(
        QStringLiteral("Clé en double dans %1 : %2").arg(QString::fromUtf8(dictionary), key).toStdString());
}

[[noreturn]] inline void throwDuplicateKey(const char *dictionary, int key)
{
    throwDuplicateKey(dictionary, QString::number(key));
}

[[noreturn]] inline void throwMissingKey(const char *dictionary, const QString &key)
{
    throw std::out_of_range(
        QStringLiteral("Clé introuvable dans %1 : %2").arg(QString::fromUtf8(dictionary), key).toStdString());
}

[[noreturn]] inline void throwMissingKey(const char *dictionary, int key)
{
    throwMissingKey(dictionary, QString::number(key));
}

} // namespace gx
