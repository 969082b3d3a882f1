#pragma once

#include <QByteArray>
#include <QString>

namespace gx::net
{

// Whether signature is a valid detached signature of the file at path: SHA-256 of the file's bytes
// signed with the private half of publicKeyPem (an EC or RSA key in PEM "PUBLIC KEY" form), the
// signature in the DER form written by
//     openssl dgst -sha256 -sign release-key.pem -out installer.deb.sig installer.deb
// False for any file, key or signature that cannot be read.
bool verifyDetachedSignature(const QString &path, const QByteArray &signature,
                             const QByteArray &publicKeyPem);

} // namespace gx::net
