/*
 * Runs the PBKDF2-HMAC-SHA1 derivation on known inputs and compares the hex of its output with a
 * stored result. Each DerivationCase goes through one parameterized test, which takes the output
 * length from the expected hex itself, so a new vector needs no length of its own. A separate test
 * covers the arguments that have no result, zero rounds and zero length, which must throw
 * std::invalid_argument.
 */
#include "core/db/keyderivation.h"

#include <gtest/gtest.h>

#include <ostream>

using gx::db::pbkdf2HmacSha1;

namespace
{

struct DerivationCase {
    const char *label;
    QByteArray password;
    QByteArray salt;
    int rounds;
    QByteArray expectedHex;
};

void PrintTo(const DerivationCase &c, std::ostream *os)
{
    *os << c.label;
}

QByteArray bytes0To15()
{
    // The first byte is NUL, so the salt is appended char by char; a string literal converted to
    // QByteArray would end at that byte.
    QByteArray salt;
    for (char b = 0; b < 16; ++b)
        salt.append(b);
    return salt;
}

class KeyDerivationTest : public ::testing::TestWithParam<DerivationCase>
{
};

// The first vectors are those of RFC 6070; the others were computed by another implementation
// (Python's hashlib) for what the RFC leaves out: a password longer than a hash block, and the
// reference database's own derivation (16-byte salt, 64 000 rounds, 32 bytes: two blocks, the last
// one cut).
TEST_P(KeyDerivationTest, GivesTheStandardResult)
{
    const DerivationCase &c = GetParam();
    // Two hex digits make one byte: 40 digits ask for 20 bytes, one SHA-1 output; the 50 digits of
    // rfc_two_blocks ask for 25 and so need a second block.
    const int length = c.expectedHex.size() / 2;
    EXPECT_EQ(pbkdf2HmacSha1(c.password, c.salt, c.rounds, length).toHex(), c.expectedHex);
}

// The zero-byte vector gives its sizes (9 and 5) because the conversion from a literal would stop
// at the embedded NUL.
INSTANTIATE_TEST_SUITE_P(
    Vectors, KeyDerivationTest,
    ::testing::Values(
        DerivationCase{"rfc_one_round", "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        DerivationCase{"rfc_two_rounds", "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        DerivationCase{"rfc_4096_rounds", "password", "salt", 4096,
                       "4b007901b765489abead49d926f721d065a429c1"},
        DerivationCase{"rfc_two_blocks", "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt",
                       4096, "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        DerivationCase{"rfc_zero_bytes", QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096,
                       "56fa6aa75548099dcc37d7f03425e0c3"},
        DerivationCase{
            "password_longer_than_a_block", QByteArray(70, 'x') + QByteArray("\xc3\xa9"), bytes0To15(), 3,
            "85edb45f44ab82053f757bbe6ad2ecc672be9f42f849ed261ba486f2a046f9d95de20586e01983dbc3e6048e15"},
        DerivationCase{"reference_database_settings",
                       QByteArray("Lirak-Gend\xc3\xa9"
                                  "f/ZOT"),
                       bytes0To15(), 64000,
                       "7b4dff13542789d4b33c692083537bd1a9d17f6cdb2102db0b31b6a6560a1e2c"}),
    [](const ::testing::TestParamInfo<DerivationCase> &info) { return std::string(info.param.label); });

TEST(KeyDerivation, RefusesNoRoundOrNoLength)
{
    EXPECT_THROW(pbkdf2HmacSha1("p", "s", 0, 20), std::invalid_argument);
    EXPECT_THROW(pbkdf2HmacSha1("p", "s", 1, 0), std::invalid_argument);
}

} // namespace
