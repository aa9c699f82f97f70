#include <algorithm>

#include "board_probe.h"

namespace sim::test {
namespace {

TEST(BoardTable, NamesAreLowerCaseAndEachBuildsABoard)
{
    const auto names = board_names();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        EXPECT_TRUE(std::none_of(name.begin(), name.end(),
                                 [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
        // Rewritable boards with CHR RAM, and the boards with CHR RAM only,
        // hold no CHR ROM, so they take a CHR RAM image; every other board
        // takes CHR ROM too.
        // 32 KiB of PRG, or all a smaller board's registers reach.
        const BoardReach reach = board_reach(name);
        const size_t prg = reach.stated() && reach.prg < 0x8000 ? reach.prg : 0x8000;
        std::string error;
        const bool image_fits = make_board(synthetic_image({0, prg, 0x2000}), name, {}, error) != nullptr;
        const bool chr_ram_fits = make_board(synthetic_image({0, prg, 0}), name, {}, error) != nullptr;
        const bool holds_no_chr_rom = name.rfind("flash-", 0) == 0 || board_reach(name).chr == 0;
        EXPECT_TRUE(image_fits || (chr_ram_fits && holds_no_chr_rom)) << name << ": " << error;
    }
}

TEST(BoardTable, RefusesUnknownBoardsAndMappersAndNamesTheChoices)
{
    std::string error;
    EXPECT_EQ(make_board(synthetic_image({0, 0x8000, 0x2000}), "mmc9", {}, error), nullptr);
    EXPECT_NE(error.find("mmc9"), std::string::npos) << error;
    EXPECT_NE(error.find("nrom"), std::string::npos) << error;

    EXPECT_EQ(make_board(synthetic_image({255, 0x8000, 0x2000}), "", {}, error), nullptr);
    EXPECT_NE(error.find("mapper 255"), std::string::npos) << error;
    EXPECT_NE(error.find("--board"), std::string::npos) << error;

    CartImage no_prg;
    EXPECT_EQ(make_board(no_prg, "nrom", {}, error), nullptr);
    EXPECT_NE(error.find("PRG"), std::string::npos) << error;
}

}  // namespace
}  // namespace sim::test
