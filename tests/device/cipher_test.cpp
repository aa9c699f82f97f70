#include "device/cipher.h"
#include "device/cipher_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

using Block = std::array<uint8_t, 8>;

Block from_hex(const std::string& hex)
{
    Block b{};
    for (size_t i = 0; i < 8; ++i)
        b[i] = static_cast<uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    return b;
}

// The published vectors write each half most significant byte first; the
// device reads each half least significant byte first.
Block reverse_halves(Block b)
{
    std::reverse(b.begin(), b.begin() + 4);
    std::reverse(b.begin() + 4, b.end());
    return b;
}

Block encipher_with_key(const Block& key, Block plain)
{
    set_flash_key(key.data());
    encipher_blocks(plain.data(), plain.size());
    return plain;
}

struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Eric Young's published Blowfish test set (a selection).
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
};

}  // namespace

TEST(Cipher, InitialTablesAreThePiDigits)
{
    EXPECT_EQ(blowfish_init_p[0], 0x243F6A88u);
    EXPECT_EQ(blowfish_init_p[17], 0x8979FB1Bu);
    EXPECT_EQ(blowfish_init_s[0][0], 0xD1310BA6u);
    EXPECT_EQ(blowfish_init_s[3][255], 0x3AC372E6u);
}

TEST(Cipher, PublishedVectorsWithLittleEndianHalves)
{
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(std::string(v.key) + " / " + v.plain);
        const Block out = encipher_with_key(from_hex(v.key), reverse_halves(from_hex(v.plain)));
        EXPECT_EQ(reverse_halves(out), from_hex(v.cipher));
    }
}

TEST(Cipher, AllZeroBlockGivesTheReversedZeroVector)
{
    const Block out = encipher_with_key(Block{}, Block{});
    EXPECT_EQ(out, from_hex("4597F94E78DD9861"));
}

TEST(Cipher, SecondKeyStartsFromTheInitialTables)
{
    const Vector& first = kVectors[4];
    const Vector& second = kVectors[6];
    encipher_with_key(from_hex(first.key), Block{});
    const Block out = encipher_with_key(from_hex(second.key), reverse_halves(from_hex(second.plain)));
    EXPECT_EQ(reverse_halves(out), from_hex(second.cipher));
}

TEST(Cipher, BlocksAreIndependentAndAPartialTailStaysPlain)
{
    const Block key = from_hex("0123456789ABCDEF");
    const Block plain = reverse_halves(from_hex("1111111111111111"));
    const Block one = encipher_with_key(key, plain);

    std::array<uint8_t, 20> data{};
    std::copy(plain.begin(), plain.end(), data.begin());
    std::copy(plain.begin(), plain.end(), data.begin() + 8);
    data[16] = 0xAB;
    encipher_blocks(data.data(), data.size());

    EXPECT_TRUE(std::equal(one.begin(), one.end(), data.begin()));
    EXPECT_TRUE(std::equal(one.begin(), one.end(), data.begin() + 8));
    EXPECT_EQ(data[16], 0xAB);
    EXPECT_EQ(data[19], 0x00);
}
