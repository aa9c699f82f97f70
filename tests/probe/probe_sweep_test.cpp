// Every board of docs/probe.md's result table, at each size it lists, as a
// synthetic cartridge no catalogue names: the probe's answer is the one the
// table gives, nothing is written below $8000, no flash command is sent,
// and every write the simulator saw is one the table of writes lists.
//
// KESTREL_PROBE_ROWS=FILE appends the rows the probe gave, in the table's
// form, so that the table can be brought up to date after a change.
#include "probe_doc.h"
#include "tests/support/simulated_device.h"

#include "requests/cartridge_probe_request.h"

#include "sim/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <fstream>
#include <sstream>

namespace probe_test {
namespace {

using kestrel_test::SimulatedDevice;

constexpr int kShards = 8;

const ProbeDoc& doc()
{
    static const ProbeDoc d = readProbeDoc(KESTREL_PROBE_DOC);
    return d;
}

// Every write is in the table; none lands in $6000-$7FFF where save RAM
// answered.
void checkWrites(const std::string& log, bool saveRamSeen)
{
    std::ifstream in(log);
    std::string bus;
    std::string address;
    std::string value;
    int lines = 0;
    while (in >> bus >> address >> value) {
        ++lines;
        const auto a = static_cast<uint16_t>(std::stoul(address, nullptr, 16));
        const auto v = static_cast<uint8_t>(std::stoul(value, nullptr, 16));
        EXPECT_TRUE(allowedWrite(doc().writes, bus == "ppu", a, v))
            << bus << " " << address << " " << value << " is in no row of the table of writes";
        EXPECT_FALSE(saveRamSeen && bus == "cpu" && a >= 0x6000 && a < 0x8000)
            << address << " written where save RAM answers";
    }
    EXPECT_GT(lines, 0) << "the simulator's write log is empty";
}

// The NES 2.0 submapper that a simulated board's wiring stands for, where
// the dump depends on it (-1: none the dump needs). A first answer that
// names another one, or none where one is needed, dumps the wrong image,
// so it is not right.
int boardSubmapper(const BoardRow& row)
{
    static const std::map<std::string, int> named = {
        {"bf9096", 0},        {"bf9096-aladdin", 1}, {"cnrom185", 4},      {"cnrom185-cs0", 4},
        {"cnrom185-cs1", 5},  {"cnrom185-cs2", 6},   {"cnrom185-cs3", 7},  {"fds-108", 1},
        {"fds-108-sub1", 1},  {"fds-108-sub2", 2},   {"fds-108-sub3", 3},  {"fds-108-sub4", 4},
        {"mmc3-197", 0},      {"mmc3-197-sub1", 1},  {"mmc3-197-sub2", 2}, {"mmc3-197-sub3", 3},
        {"holy-diver", 3},    {"cosmo-carrier", 1},  {"cony", 0},          {"cony-2k", 1},
    };
    if (row.board == "cony-83")
        return row.chrKiB > 256 ? 1 : 0;
    const auto it = named.find(row.board);
    return it == named.end() ? -1 : it->second;
}

BoardRow probeRow(const BoardRow& row, bool allowLowWrites = false)
{
    BoardRow got = row;
    SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", std::to_string(row.mapper), "--prg", std::to_string(row.prgKiB) + "K",
                          "--chr", std::to_string(row.chrKiB) + "K"});
    EXPECT_FALSE(cart.empty()) << device.error();
    const std::string log = device.folder() + "/writes.log";
    std::vector<std::string> options = {"--write-log", log};
    if (!row.board.empty())
        options.insert(options.end(), {"--board", row.board});
    if (!device.mount(cart, options)) {
        ADD_FAILURE() << device.error();
        return got;
    }
    const CartridgeProbe probe = probeCartridge(false, allowLowWrites);
    EXPECT_EQ(probe.status, CartridgeProbe::Status::Done);
    if (!allowLowWrites) {
        EXPECT_EQ(device.stat("cpu_writes_below_8000"), 0);
    }
    for (const char* flashCommand : {"sectors/0E06", "sectors/0E09", "sectors/0E0A", "sectors/0E0B"})
        EXPECT_EQ(device.stat(flashCommand), -1) << flashCommand;
    EXPECT_TRUE(device.unmount()) << device.error();
    checkWrites(log, probe.result.saveRamSeen);
    if (probe.result.candidates.empty())
        return got;
    const uint32_t prg = static_cast<uint32_t>(row.prgKiB) * 1024;
    const uint32_t chr = static_cast<uint32_t>(row.chrKiB) * 1024;
    const int submapper = boardSubmapper(row);
    auto right = [&](const ProbeCandidate& c) {
        return c.mapper == row.mapper && c.prgSize == prg && c.chrSize == chr &&
               c.chrRam == (row.chrKiB == 0) && (submapper < 0 || std::max(c.submapper, 0) == submapper);
    };
    const ProbeCandidate& first = probe.result.candidates.front();
    got.firstAnswer = answerText(first.mapper, first.prgSize, first.chrSize, first.chrRam);
    got.firstRight = right(first);
    got.among = false;
    for (const ProbeCandidate& c : probe.result.candidates)
        got.among = got.among || right(c);
    got.confidence = first.confidence == ProbeConfidence::High     ? "high"
                     : first.confidence == ProbeConfidence::Medium ? "medium"
                                                                   : "low";
    return got;
}

class ProbeSweep : public ::testing::TestWithParam<int> {};

TEST_P(ProbeSweep, EachBoardGivesTheAnswerTheTableShows)
{
    ASSERT_FALSE(doc().boards.empty());
    ASSERT_FALSE(doc().writes.empty());
    const char* rowsOut = std::getenv("KESTREL_PROBE_ROWS");
    for (size_t i = static_cast<size_t>(GetParam()); i < doc().boards.size(); i += kShards) {
        const BoardRow& row = doc().boards[i];
        SCOPED_TRACE(boardRowText(row));
        const BoardRow got = probeRow(row);
        EXPECT_EQ(boardRowText(got), boardRowText(row));
        EXPECT_TRUE(got.firstRight || got.confidence != "high") << "a high confidence must never be wrong";
        if (rowsOut) {
            std::ofstream out(rowsOut, std::ios::app);
            out << i << " " << boardRowText(got) << "\n";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ProbeSweep, ::testing::Range(0, kShards));

// With --allow-low-writes every cartridge answers as its row says, or as
// its row in the table of those that answer otherwise. The rows file gets
// those, marked "low".
class ProbeSweepLowWrites : public ::testing::TestWithParam<int> {};

TEST_P(ProbeSweepLowWrites, EachBoardGivesTheAnswerTheTablesShow)
{
    const char* rowsOut = std::getenv("KESTREL_PROBE_ROWS");
    for (size_t i = static_cast<size_t>(GetParam()); i < doc().boards.size(); i += kShards) {
        const BoardRow& row = doc().boards[i];
        const BoardRow* other = lowWriteRow(doc(), row);
        const BoardRow& want = other ? *other : row;
        SCOPED_TRACE(boardRowText(want));
        const BoardRow got = probeRow(row, true);
        EXPECT_EQ(boardRowText(got), boardRowText(want));
        EXPECT_TRUE(got.firstRight || got.confidence != "high") << "a high confidence must never be wrong";
        if (rowsOut && boardRowText(got) != boardRowText(row)) {
            std::ofstream out(rowsOut, std::ios::app);
            out << "low " << i << " " << boardRowText(got) << "\n";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ProbeSweepLowWrites, ::testing::Range(0, kShards));

// The figures are those of the table, and every simulated board is there at
// two sizes or more. A board added to the simulator gets its rows: add two
// with "?" in the answer columns, run the sweep with KESTREL_PROBE_ROWS=FILE
// and copy the rows it writes.
TEST(ProbeFigures, FiguresLineMatchesTheTableOfEveryBoard)
{
    std::set<std::string> named;
    for (const BoardRow& r : doc().boards)
        named.insert(r.board);
    for (const std::string& board : sim::board_names())
        EXPECT_EQ(named.count(board), 1u) << board << " has no row in docs/probe.md";
    EXPECT_EQ(doc().figures, figuresLine(doc().boards));
    EXPECT_EQ(doc().lowWriteFigures, figuresLine(rowsWithLowWrites(doc()), "Figures with `--allow-low-writes`:"));
    for (const BoardRow& r : doc().lowWriteBoards) {
        const bool listed = std::any_of(doc().boards.begin(), doc().boards.end(), [&](const BoardRow& b) {
            return b.mapper == r.mapper && b.board == r.board && b.prgKiB == r.prgKiB && b.chrKiB == r.chrKiB;
        });
        EXPECT_TRUE(listed) << boardRowText(r) << " answers otherwise with the switch, but has no row of its own";
    }
    std::map<std::pair<int, std::string>, std::set<std::pair<int, int>>> sizes;
    for (const BoardRow& r : doc().boards)
        sizes[{r.mapper, r.board}].insert({r.prgKiB, r.chrKiB});
    for (const auto& [board, seen] : sizes)
        EXPECT_GE(seen.size(), 2u) << board.first << " " << board.second;
}

}  // namespace
}  // namespace probe_test
