/*
 * Derives a key from a password and salt, and wipes secrets held in byte arrays. The password is
 * hashed once into two starting SHA-1 states, which derivedBlock copies for each round; the
 * 20-byte blocks it returns are joined and cut to the requested length. The returned key is the
 * caller's to wipe.
 */
#include "core/db/keyderivation.h"

// The SHA-1 block interface is the one that lets a hash state be copied; OpenSSL 3 keeps it, marked
// as deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace gx::db
{

namespace
{

constexpr int BlockSize = 64;
using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

// SHA-1 states that have already absorbed the padded password. They can replace the password in
// computing HMACs, so pbkdf2HmacSha1 cleanses them as it does the blocks.
struct HmacStates {
    SHA_CTX inner;
    SHA_CTX outer;
};

HmacStates hmacStates(const QByteArray &password)
{
    // Zero-filled because HMAC extends a short key with zeros to 64 bytes. A password of exactly
    // 64 bytes is used as it is; a longer one is replaced by its 20-byte digest.
    std::array<unsigned char, BlockSize> key{};
    if (password.size() > BlockSize)
        SHA1(reinterpret_cast<const unsigned char *>(password.constData()), password.size(), key.data());
    else
        std::copy(password.cbegin(), password.cend(), key.begin());
    std::array<unsigned char, BlockSize> innerPad{};
    std::array<unsigned char, BlockSize> outerPad{};
    for (int i = 0; i < BlockSize; ++i) {
        innerPad[i] = key[i] ^ 0x36;
        outerPad[i] = key[i] ^ 0x5c;
    }
    // Each pad is exactly one SHA-1 block, so it is fully processed here and no round has to hash
    // it again.
    HmacStates states{};
    SHA1_Init(&states.inner);
    SHA1_Update(&states.inner, innerPad.data(), BlockSize);
    SHA1_Init(&states.outer);
    SHA1_Update(&states.outer, outerPad.data(), BlockSize);
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(innerPad.data(), innerPad.size());
    OPENSSL_cleanse(outerPad.data(), outerPad.size());
    return states;
}

// HMAC of data whose inner hash state, message included, is inner: the outer hash over its digest.
Digest finishHmac(SHA_CTX inner, const SHA_CTX &outerState)
{
    Digest digest{};
    SHA1_Final(digest.data(), &inner);
    // Finalizing alters a state, so the shared outer state is copied and stays ready for the next
    // round.
    SHA_CTX outer = outerState;
    SHA1_Update(&outer, digest.data(), digest.size());
    SHA1_Final(digest.data(), &outer);
    return digest;
}

// One output block: U1 = HMAC(salt || block index), Ui = HMAC(Ui-1), the block is U1 ^ ... ^ Urounds.
Digest derivedBlock(const HmacStates &states, const QByteArray &salt, quint32 index, int rounds)
{
    const unsigned char bigEndianIndex[4] = {
        static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
        static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
    SHA_CTX inner = states.inner;
    SHA1_Update(&inner, salt.constData(), salt.size());
    SHA1_Update(&inner, bigEndianIndex, sizeof bigEndianIndex);
    Digest u = finishHmac(inner, states.outer);
    Digest block = u;
    // Starts at 1 because U1 is already in block; with rounds equal to 1 the block is U1 itself.
    for (int round = 1; round < rounds; ++round) {
        inner = states.inner;
        SHA1_Update(&inner, u.data(), u.size());
        u = finishHmac(inner, states.outer);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] ^= u[i];
    }
    OPENSSL_cleanse(u.data(), u.size());
    return block;
}

} // namespace

QByteArray pbkdf2HmacSha1(const QByteArray &password, const QByteArray &salt, int rounds, int length)
{
    // Otherwise zero rounds would give the one-round key, and a zero length an empty one.
    if (rounds < 1 || length < 1)
        throw std::invalid_argument("PBKDF2 needs at least one round and one byte");
    HmacStates states = hmacStates(password);
    QByteArray derived;
    // Appending then never reallocates, which would leave key bytes behind in freed memory.
    derived.reserve(length);
    // Blocks count from 1. For 32 bytes, block 1 gives 20 and block 2 the remaining 12, so all
    // rounds run twice.
    for (quint32 index = 1; derived.size() < length; ++index) {
        Digest block = derivedBlock(states, salt, index, rounds);
        const int take = std::min<int>(block.size(), length - derived.size());
        derived.append(reinterpret_cast<const char *>(block.data()), take);
        OPENSSL_cleanse(block.data(), block.size());
    }
    OPENSSL_cleanse(&states, sizeof states);
    return derived;
}

void wipe(QByteArray &secret)
{
    // The array must not be shared: data() would detach it, and the overwrite would reach only the
    // new copy.
    if (!secret.isEmpty())
        OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

} // namespace gx::db
