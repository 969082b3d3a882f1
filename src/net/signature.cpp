/*
 * Checks a file against a detached signature with OpenSSL: the PEM key is parsed, the file is
 * hashed piece by piece, and the signature is compared last. Each failure on the way returns
 * false, and the unique_ptr deleters free the OpenSSL objects on every path.
 */
#include "net/signature.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace gx::net
{

namespace
{

struct BioFree {
    void operator()(BIO *b) const { BIO_free(b); }
};
struct KeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct DigestFree {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};

std::unique_ptr<EVP_PKEY, KeyFree> readPublicKey(const QByteArray &pem)
{
    // The BIO reads pem's bytes in place without copying them, so pem must outlive it.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

bool verifyDetachedSignature(const QString &path, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    if (signature.isEmpty())
        return false;
    const auto key = readPublicKey(publicKeyPem);
    std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
    QFile file(path);
    if (!key || !context || !file.open(QIODevice::ReadOnly))
        return false;
    if (EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    // The installer is read in pieces: it may be far larger than anything worth holding in memory.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        // Only the n bytes just read are hashed: a 150000-byte file comes as 65536, 65536 and
        // 18928, and the rest of the buffer is stale.
        if (EVP_DigestVerifyUpdate(context.get(), buffer.constData(), size_t(n)) != 1)
            return false;
    }
    // The result can be negative on an error, hence the comparison with 1 rather than a plain
    // truth test.
    return EVP_DigestVerifyFinal(context.get(),
                                 reinterpret_cast<const unsigned char *>(signature.constData()),
                                 size_t(signature.size())) == 1;
}

} // namespace gx::net
