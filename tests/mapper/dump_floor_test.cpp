// Every shipped script dumps within 3 % of its board's floor: the fewest
// command sectors and batches the board's registers allow (dump_floor.h).
// The counts come from the simulator's counters; nothing here is timed.
#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <set>

#include "dump_floor.h"

namespace mapper_test {
namespace {

// Scripts known to send more than their floor, to be brought down. Each is
// still measured: one that reaches its floor fails the test until it is
// taken off this list, so the list never hides a script that is done.
const std::set<int> kNotYetAtFloor = {};

class DumpFloor : public ::testing::TestWithParam<BoardFloor> {};

}  // namespace

// Failure messages name the script, not the table entry's bytes.
void PrintTo(const BoardFloor& board, std::ostream* out)
{
    *out << "mapper/" << board.mapper << ".nut (" << board.why << ")";
}

namespace {

std::string board_name(const ::testing::TestParamInfo<BoardFloor>& info)
{
    return "mapper" + std::to_string(info.param.mapper);
}

TEST_P(DumpFloor, ScriptSendsNoMoreThanTheBoardNeeds)
{
    const BoardFloor& board = GetParam();
    bool over = false;
    std::string counts;
    for (const auto& [prg, chr] : board.sizes_kib) {
        const std::string size = std::to_string(prg) + " KiB PRG, " + std::to_string(chr) + " KiB CHR";
        SCOPED_TRACE(size);
        const Measured measured = measure_dump(board.mapper, prg, chr);
        ASSERT_TRUE(measured.error.empty()) << measured.error;
        const Traffic floor = dump_floor(board, prg * 1024, chr * 1024);
        counts += size + ": " + std::to_string(measured.sent.sectors) + " sectors (floor " +
                  std::to_string(floor.sectors) + "), " + std::to_string(measured.sent.batches) +
                  " batches (floor " + std::to_string(floor.batches) + ")\n";
        if (!within_floor(measured.sent, floor))
            over = true;
    }
    if (kNotYetAtFloor.count(board.mapper)) {
        if (!over)
            ADD_FAILURE() << "mapper/" << board.mapper
                          << ".nut is at its floor now: take it off kNotYetAtFloor\n"
                          << counts;
        else
            GTEST_SKIP() << "not yet at its floor:\n" << counts;
        return;
    }
    EXPECT_FALSE(over) << "mapper/" << board.mapper << ".nut sends more than " << kFloorMarginPercent
                       << " % over its board's floor:\n"
                       << counts;
}

INSTANTIATE_TEST_SUITE_P(Boards, DumpFloor, ::testing::ValuesIn(board_floors()), board_name);

// A script without a floor entry is not held to anything: say so, so that
// whoever adds a script adds its board's floor too.
TEST(DumpFloorTable, NamesTheScriptsWithoutAFloor)
{
    std::string missing;
    for (const int mapper : shipped_mappers())
        if (board_floor(mapper) == nullptr)
            missing += " " + std::to_string(mapper);
    if (!missing.empty())
        std::cout << "mapper scripts without a floor entry (tests/mapper/dump_floor.cpp):" << missing << "\n";
    for (const BoardFloor& board : board_floors())
        EXPECT_FALSE(board.sizes_kib.empty()) << "mapper " << board.mapper << " has a floor but no case";
}

}  // namespace
}  // namespace mapper_test
