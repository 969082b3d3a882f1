#pragma once

#include <QByteArray>

namespace gx::db
{

// PBKDF2 (RFC 8018) with HMAC-SHA1: length bytes derived from password and salt in the given number
// of rounds. The HMAC's inner and outer hash states are computed once from the password and copied
// for every round, half the work of a general HMAC per round, with the same result.
QByteArray pbkdf2HmacSha1(const QByteArray &password, const QByteArray &salt, int rounds, int length);

// Overwrites a secret before its memory goes back to the allocator.
void wipe(QByteArray &secret);

} // namespace gx::db
