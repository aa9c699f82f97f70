#include "catalog/crc32.h"
#include "crc_forge.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Crc32, KnownVectors)
{
    struct Case {
        const char* text;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(crc32(c.text, static_cast<std::int64_t>(std::strlen(c.text))), c.crc);
    }
}

TEST(Crc32, NothingToSumGivesZero)
{
    const char data[] = "123456789";
    EXPECT_EQ(crc32(data, 0), 0u);
    EXPECT_EQ(crc32(data, -1), 0u);
    EXPECT_EQ(crc32(nullptr, 9), 0u);
}

// The lookup tests depend on blocks made to order; a wrong forge would make
// them pass or fail for the wrong reason.
TEST(Crc32, ForgedBlocksCarryTheirTarget)
{
    for (std::uint32_t target : {0x00000000u, 0xD79B6C3Du, 0xFFFFFFFFu, 0x12345678u})
        EXPECT_EQ(crc32(crc_forge::blockWithCrc(target).data(), 8192), target);
}
