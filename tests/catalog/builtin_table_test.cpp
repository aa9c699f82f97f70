// Whatever rows the built-in table holds, each must be one the information
// request and the settings panel can use as it stands.
#include "cartridge_table.h"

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
    return board.size() >= 3 && board.size() <= 15;
}

void expectUsableRow(const CartridgeRecord& row)
{
    ASSERT_TRUE(row.englishTitle && row.year && row.publisher && row.localTitle && row.board);
    EXPECT_TRUE(lengthWithin(row.englishTitle, 6, 81)) << row.englishTitle;
    EXPECT_TRUE(isYear(row.year)) << row.year;
    EXPECT_TRUE(lengthWithin(row.publisher, 1, 28)) << row.publisher;
    EXPECT_TRUE(lengthWithin(row.localTitle, 0, 138));
    EXPECT_TRUE(isBoardIdentifier(row.board)) << row.board;
    EXPECT_TRUE(row.mirroring == 0 || row.mirroring == 1 || row.mirroring == 2 || row.mirroring == 4)
        << row.mirroring;
    EXPECT_TRUE(row.mapper >= 0 && row.mapper <= 255) << row.mapper;
    EXPECT_GT(row.prgSize, 0);
    EXPECT_EQ(row.prgSize % 1024, 0) << row.prgSize;
    EXPECT_GE(row.chrSize, 0);
    EXPECT_EQ(row.chrSize % 1024, 0) << row.chrSize;
    EXPECT_EQ(row.chrCrc == 0, row.chrSize == 0) << "chrCrc " << row.chrCrc << ", chrSize " << row.chrSize;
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
