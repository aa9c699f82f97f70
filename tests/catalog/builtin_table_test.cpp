// Whatever rows the built-in table holds, each must be one the information
// request and the settings panel can use as it stands.
#include "catalog/cartridge_table.h"
#include "catalog/cartridge_tsv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

bool lengthWithin(const char* text, std::size_t low, std::size_t high)
{
    const std::size_t length = std::strlen(text);
    return length >= low && length <= high;
}

bool isYear(const std::string& year)
{
    if (year.size() != 4 && !(year.size() == 5 && year[4] == '?'))
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!((year[i] >= '0' && year[i] <= '9') || year[i] == '?'))
            return false;
    }
    return true;
}

bool isBoardIdentifier(const std::string& board)
{
    for (char c : board) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    // Empty where the mapper number stands for no one board.
    return board.empty() || (board.size() >= 3 && board.size() <= 15);
}

bool isHeaderText(const std::string& header)
{
    if (header.empty())
        return true;
    for (char c : header)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return header.size() == 32 && header.compare(0, 8, "4E45531A") == 0;
}

void expectUsableRow(const CartridgeRecord& row)
{
    ASSERT_TRUE(row.englishTitle && row.year && row.publisher && row.localTitle && row.board);
    EXPECT_TRUE(lengthWithin(row.englishTitle, 1, 127)) << row.englishTitle;
    EXPECT_TRUE(isYear(row.year)) << row.year;
    EXPECT_TRUE(lengthWithin(row.publisher, 1, 28)) << row.publisher;
    EXPECT_TRUE(lengthWithin(row.localTitle, 0, 138));
    EXPECT_TRUE(isBoardIdentifier(row.board)) << row.board;
    EXPECT_TRUE(row.mirroring == 0 || row.mirroring == 1 || row.mirroring == 2 || row.mirroring == 4)
        << row.mirroring;
    EXPECT_TRUE(row.mapper >= 0 && row.mapper <= 4095) << row.mapper;
    EXPECT_GT(row.prgSize, 0);
    EXPECT_EQ(row.prgSize % 1024, 0) << row.prgSize;
    EXPECT_GE(row.chrSize, 0);
    EXPECT_EQ(row.chrSize % 1024, 0) << row.chrSize;
    if (row.chrSize == 0) {
        EXPECT_EQ(row.chrCrc, 0u);
    }
    EXPECT_TRUE(row.battery == 0 || row.battery == 1) << row.battery;
    EXPECT_TRUE(isHeaderText(row.inesHeader)) << row.inesHeader;
}

}  // namespace

TEST(BuiltInTable, EveryRowIsUsable)
{
    ASSERT_GT(cartridgeTableSize, 0);
    for (int i = 0; i < cartridgeTableSize; ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ": " + cartridgeTable[i].englishTitle);
        expectUsableRow(cartridgeTable[i]);
    }
}

// Rows from the public list carry the whole-ROM checksum only; the others
// carry PRG and CHR checksums, from which romCrc must follow, so that a dump
// of the cartridge is identified whichever kind of row names it.
TEST(BuiltInTable, WholeRomChecksumAgreesWithThePartsWhereTheyAreKnown)
{
    for (int i = 0; i < cartridgeTableSize; ++i) {
        const CartridgeRecord& row = cartridgeTable[i];
        if (row.chrSize > 0 && row.prgCrc == 0 && row.chrCrc == 0)
            continue;
        EXPECT_EQ(row.romCrc, wholeRomCrc(row.prgCrc, row.chrCrc, row.chrSize)) << row.englishTitle;
    }
}

// The rows the catalogue has shipped from the start stay first, and the
// telling rows of the public list are found by their keys.
TEST(BuiltInTable, HandKeptRowsComeFirstThenTheListInItsOrder)
{
    ASSERT_GT(cartridgeTableSize, 7000);
    EXPECT_STREQ(cartridgeTable[0].englishTitle, "Contra (Jpn)");
    EXPECT_STREQ(cartridgeTable[5].englishTitle, "Famicom Jump II - Saikyou no 7 Nin (Jpn)");
    EXPECT_STREQ(cartridgeTable[6].englishTitle, "!Clik! (World) (Proto 1) (Aftermarket) (Unl)");
}
