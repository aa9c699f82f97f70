// Every board states how much PRG and CHR ROM its bank registers address,
// takes an image of exactly that and refuses a larger one, saying why: a
// real board cannot hold it, and a simulated one would leave the excess in
// no bank, so that a dump of it "succeeded" with the wrong bytes.
#include <gtest/gtest.h>

#include "sim/board.h"

namespace sim::test {
namespace {

CartImage zeroImage(int mapper, size_t prg, size_t chr)
{
    CartImage image;
    image.mapper = mapper;
    image.prg.assign(prg, 0);
    image.chr.assign(chr, 0);
    image.battery = true;
    return image;
}

bool refusedForReach(const std::string& error)
{
    return error.find("no bank would reach") != std::string::npos;
}

TEST(BoardReach, EveryBoardTakesWhatItAddressesAndRefusesMore)
{
    for (const std::string& name : board_names()) {
        // The rewritable boards' limit is their flash chips (FlashBoards).
        if (name.rfind("flash-", 0) == 0)
            continue;
        SCOPED_TRACE(name);
        const BoardReach reach = board_reach(name);
        ASSERT_TRUE(reach.stated()) << "the board states no reach";
        struct Case {
            size_t prg, chr;
            bool fits;
        };
        const Case cases[] = {
            {reach.prg, reach.chr, true},
            {2 * reach.prg, reach.chr, false},
            // A board with CHR RAM only holds no CHR ROM at all.
            {reach.prg, reach.chr == 0 ? 8 * kKiB : 2 * reach.chr, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.prg / kKiB) + " KiB + " + std::to_string(c.chr / kKiB) + " KiB");
            std::string error;
            const auto board = make_board(zeroImage(0, c.prg, c.chr), name, {}, error);
            EXPECT_EQ(board != nullptr, c.fits) << error;
            if (!c.fits) {
                EXPECT_TRUE(refusedForReach(error)) << error;
            }
        }
    }
}

// The images that dumped "successfully" with the wrong bytes, on the boards
// their mapper numbers get.
TEST(BoardReach, ImagesLargerThanTheirMappersBoardAreRefusedWithTheReason)
{
    struct Case {
        int mapper;
        size_t prg, chr;
        const char* says;
    };
    const Case cases[] = {
        {23, 128 * kKiB, 512 * kKiB,
         "board vrc2b addresses at most 256 KiB of PRG ROM and 256 KiB of CHR ROM; the image has 128 KiB of "
         "PRG "
         "and 512 KiB of CHR"},
        {176, 512 * kKiB, 512 * kKiB, "board waixing-fs005 addresses at most"},
        {176, 1024 * kKiB, 1024 * kKiB, "board waixing-fs005 addresses at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapper);
        std::string error;
        EXPECT_EQ(make_board(zeroImage(c.mapper, c.prg, c.chr), "", {}, error), nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(refusedForReach(error)) << error;
    }
}

}  // namespace
}  // namespace sim::test
