#include "catalog/cartridge_table.h"
#include "catalog/catalogue.h"
#include "crc_forge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

CartridgeRecord record(const char* title, std::uint32_t key, std::int32_t mapper)
{
    return CartridgeRecord{title,       "19??", ">", "",     "nrom", 0,           0x11111111u, 32768,
                           0x22222222u, 8192,   key, mapper, 0,      0x33333333u, ""};
}

CartridgeRow userRow(const std::string& title, std::uint32_t key, std::int32_t mapper)
{
    CartridgeRow row;
    row.englishTitle = title;
    row.year = "1990";
    row.publisher = "Someone";
    row.localTitle = "\xE9\xAD\x82";  // 魂
    row.localTitleGbk = "\xBB\xEA";
    row.board = "txrom";
    row.mirroring = 2;
    row.prgSize = 131072;
    row.keyCrc = key;
    row.mapper = mapper;
    return row;
}

// Every byte set, so that a lookup that writes any part of a missed record
// shows.
CartridgeRecord sentinelRecord()
{
    CartridgeRecord r;
    std::memset(&r, 0xA5, sizeof r);
    return r;
}

// Field by field: padding bytes need not survive a copy.
bool sameRecord(const CartridgeRecord& a, const CartridgeRecord& b)
{
    return a.englishTitle == b.englishTitle && a.year == b.year && a.publisher == b.publisher &&
           a.localTitle == b.localTitle && a.board == b.board && a.mirroring == b.mirroring &&
           a.prgCrc == b.prgCrc && a.prgSize == b.prgSize && a.chrCrc == b.chrCrc && a.chrSize == b.chrSize &&
           a.keyCrc == b.keyCrc && a.mapper == b.mapper;
}

const CartridgeRecord fixedRows[] = {
    record("first of 0x100", 0x100, 4),
    record("only 0x200", 0x200, 0),
    record("second of 0x100", 0x100, 1),
    record("third of 0x100", 0x100, 2),
};

}  // namespace

TEST(Catalogue, FirstRowOfARepeatedKeyWins)
{
    const Catalogue catalogue(fixedRows, 4);
    CartridgeRecord found = sentinelRecord();
    EXPECT_EQ(catalogue.find(0x100, found), 4);
    EXPECT_STREQ(found.englishTitle, "first of 0x100");
    EXPECT_EQ(catalogue.countKeyMatches(0x100), 3);
    EXPECT_EQ(catalogue.countKeyMatches(0x200), 1);
}

TEST(Catalogue, MapperZeroIsAHitAndTheWholeRowIsCopied)
{
    const Catalogue catalogue(fixedRows, 4);
    CartridgeRecord found = sentinelRecord();
    ASSERT_EQ(catalogue.find(0x200, found), 0);
    EXPECT_TRUE(sameRecord(found, fixedRows[1]));
}

TEST(Catalogue, MissLeavesTheRecordUntouched)
{
    const Catalogue catalogue(fixedRows, 4);
    const CartridgeRecord before = sentinelRecord();
    CartridgeRecord found = before;
    EXPECT_EQ(catalogue.find(0x300, found), -1);
    EXPECT_EQ(catalogue.findBlock(nullptr, found), -1);
    EXPECT_TRUE(sameRecord(found, before));
    EXPECT_EQ(catalogue.countKeyMatches(0x300), 0);
    EXPECT_EQ(Catalogue().find(0x100, found), -1);
}

TEST(Catalogue, UserRowsComeAfterTheFixedRows)
{
    Catalogue catalogue(fixedRows, 4);
    catalogue.setUserRows({userRow("user copy of 0x200", 0x200, 7), userRow("user only", 0x400, 66)});
    ASSERT_EQ(catalogue.userRowCount(), 2);

    CartridgeRecord found = sentinelRecord();
    EXPECT_EQ(catalogue.find(0x200, found), 0);
    EXPECT_STREQ(found.englishTitle, "only 0x200");
    EXPECT_EQ(catalogue.countKeyMatches(0x200), 2);

    ASSERT_EQ(catalogue.find(0x400, found), 66);
    EXPECT_STREQ(found.englishTitle, "user only");
    EXPECT_STREQ(found.localTitle, "\xBB\xEA");  // stored as GBK, like built-in rows
    EXPECT_STREQ(found.board, "txrom");
    EXPECT_EQ(found.mirroring, 2);
    EXPECT_EQ(found.prgSize, 131072);
}

TEST(Catalogue, SettingUserRowsAgainReplacesTheEarlierOnes)
{
    Catalogue catalogue(fixedRows, 4);
    catalogue.setUserRows({userRow("old", 0x400, 1)});
    catalogue.setUserRows({userRow("new", 0x500, 2)});
    CartridgeRecord found = sentinelRecord();
    EXPECT_EQ(catalogue.find(0x400, found), -1);
    EXPECT_EQ(catalogue.find(0x500, found), 2);
    EXPECT_EQ(catalogue.size(), 5);
}

// The index must give what the plain scan in table order gives, the rows of
// repeated keys and user rows included.
TEST(Catalogue, IndexAgreesWithAScanInTableOrder)
{
    std::mt19937 random(7);
    std::vector<std::string> titles;
    std::vector<CartridgeRecord> rows;
    std::vector<CartridgeRow> userRows;
    for (int i = 0; i < 3000; ++i) {
        titles.push_back("row " + std::to_string(i));
        const std::uint32_t key = random() % 700;
        if (i < 2000)
            rows.push_back(record("", key, static_cast<std::int32_t>(random() % 256)));
        else
            userRows.push_back(userRow(titles.back(), key, static_cast<std::int32_t>(random() % 256)));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].englishTitle = titles[i].c_str();
    Catalogue catalogue(rows.data(), static_cast<int>(rows.size()));
    catalogue.setUserRows(userRows);

    for (std::uint32_t key = 0; key < 800; ++key) {
        int expectedRow = -1;
        int expectedCount = 0;
        for (int i = 0; i < catalogue.size(); ++i) {
            if (catalogue.row(i).keyCrc == key && expectedCount++ == 0)
                expectedRow = i;
        }
        CartridgeRecord found = sentinelRecord();
        const int mapper = catalogue.find(key, found);
        SCOPED_TRACE(key);
        EXPECT_EQ(catalogue.countKeyMatches(key), expectedCount);
        if (expectedRow < 0) {
            EXPECT_EQ(mapper, -1);
            continue;
        }
        EXPECT_EQ(mapper, catalogue.row(expectedRow).mapper);
        EXPECT_STREQ(found.englishTitle, titles[static_cast<std::size_t>(expectedRow)].c_str());
    }
}

TEST(FindCartridge, FindsBuiltInRowsByTheBlockAtE000)
{
    struct Case {
        std::uint32_t key;
        int mapper;
        const char* title;
        std::int32_t prgSize;
        std::int32_t chrSize;
        std::int32_t mirroring;
    };
    const Case cases[] = {
        {0xD79B6C3Du, 0, "Super Mario Bros. (World)", 32768, 8192, 2},
        {0x1F7E6A84u, 23, "Contra (Jpn)", 131072, 131072, 0},
        {0x7410338Eu, 4, "Rad Racer II (USA)", 65536, 65536, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CartridgeRecord found = sentinelRecord();
        EXPECT_EQ(findCartridge(crc_forge::blockWithCrc(c.key).data(), found), c.mapper);
        EXPECT_STREQ(found.englishTitle, c.title);
        EXPECT_EQ(found.prgSize, c.prgSize);
        EXPECT_EQ(found.chrSize, c.chrSize);
        EXPECT_EQ(found.mirroring, c.mirroring);
        EXPECT_EQ(found.keyCrc, c.key);
    }
}

TEST(FindCartridge, UnknownBlockIsAMiss)
{
    const CartridgeRecord before = sentinelRecord();
    CartridgeRecord found = before;
    EXPECT_EQ(findCartridge(crc_forge::blockWithCrc(0x0BADF00Du).data(), found), -1);
    EXPECT_TRUE(sameRecord(found, before));
}
