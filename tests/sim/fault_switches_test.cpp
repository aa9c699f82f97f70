// Fault switches and the volume's file operations, without a mount.
#include "sim/device_volume.h"
#include "sim/fault_switches.h"
#include "sim_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace simtest;

namespace {

sim::FaultWhen when(const std::string& text)
{
    sim::FaultWhen w;
    std::string error;
    EXPECT_TRUE(sim::FaultWhen::parse(text, w, error)) << text << ": " << error;
    return w;
}

std::vector<uint64_t> hits(const sim::FaultWhen& w, uint64_t seed, uint64_t upto = 20)
{
    std::vector<uint64_t> out;
    for (uint64_t n = 1; n <= upto; ++n) {
        if (w.hits(n, seed, 1))
            out.push_back(n);
    }
    return out;
}

TEST(FaultWhen, ParsesAllListsRangesAndPercentages)
{
    EXPECT_EQ(hits(when("all"), 1, 3), (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(hits(when("2,5-7,19"), 1), (std::vector<uint64_t>{2, 5, 6, 7, 19}));
    EXPECT_EQ(hits(when("0%"), 1), std::vector<uint64_t>{});
    EXPECT_EQ(hits(when("100%"), 1).size(), 20u);
    for (const char* bad : {"", "0", "3-1", "x", "1,,2", "5-", "101%", "%", "-3"}) {
        sim::FaultWhen w;
        std::string error;
        EXPECT_FALSE(sim::FaultWhen::parse(bad, w, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Same seed, same faults: a failure seen once can be replayed.
TEST(FaultWhen, RandomFaultsDependOnlyOnSeedAndOrdinal)
{
    const sim::FaultWhen w = when("30%");
    const std::vector<uint64_t> first = hits(w, 42, 1000);
    EXPECT_EQ(hits(w, 42, 1000), first);
    EXPECT_NE(hits(w, 43, 1000), first);
    EXPECT_GT(first.size(), 200u);
    EXPECT_LT(first.size(), 400u);
}

TEST(FaultBlocks, AcceptsOnlyTheFlashsBlockNumbers)
{
    std::vector<int> blocks;
    std::string error;
    EXPECT_TRUE(sim::parse_block_list("0,7,47", blocks, error));
    EXPECT_EQ(blocks, (std::vector<int>{0, 7, 47}));
    for (const char* bad : {"48", "", "1,x"}) {
        std::vector<int> ignored;
        EXPECT_FALSE(sim::parse_block_list(bad, ignored, error)) << bad;
    }
}

struct VolumeFixture {
    explicit VolumeFixture(sim::FaultSwitches faults)
        : model(board, settings()),
          volume(model, std::move(faults), [this](const sim::Counters&) { ++changes; })
    {
    }
    static sim::DeviceSettings settings()
    {
        sim::DeviceSettings s;
        s.random_fill = counting_key_source;
        return s;
    }
    // What the host does: open with truncate, one write, fsync, close.
    int send(const Bytes& bytes)
    {
        uint64_t handle = 0;
        int result = volume.open_batch(handle, true);
        if (result == 0 && !bytes.empty()) {
            const int64_t written = volume.write_batch(handle, 0, bytes.data(), bytes.size());
            result = written < 0 ? int(written) : 0;
        }
        const int committed = volume.commit_batch(handle);
        volume.close_batch(handle);
        return result != 0 ? result : committed;
    }
    int64_t read(sim::VolumeFile file, uint64_t offset, size_t length)
    {
        Bytes out(length);
        return volume.read(file, offset, out.data(), length);
    }

    RecordingBoard board;
    sim::DeviceModel model;
    int changes = 0;
    sim::Volume volume;
};

TEST(Volume, FailingWritesFailTheirBatchOnly)
{
    sim::FaultSwitches faults;
    faults.fail_writes = when("2");
    VolumeFixture f(faults);
    const Bytes one = batch({bus_sector(0x05, 0x8000, {1})});
    EXPECT_EQ(f.send(one), 0);
    EXPECT_EQ(f.send(batch({bus_sector(0x05, 0x8000, {2})})), -EIO);
    EXPECT_EQ(f.send(batch({bus_sector(0x05, 0x8000, {3})})), 0);
    ASSERT_EQ(f.board.cycles.size(), 2u);
    EXPECT_EQ(f.board.cycles[1].value, 3);
    EXPECT_EQ(f.volume.counters().batches, 2u);
    EXPECT_EQ(f.volume.counters().faults_injected, 1u);
}

TEST(Volume, ShortAndEmptyReadsCountOverBothReplyFiles)
{
    sim::FaultSwitches faults;
    faults.short_reads = when("2");
    faults.empty_reads = when("3");
    VolumeFixture f(faults);
    EXPECT_EQ(f.read(sim::VolumeFile::Driver, 0x8000, 1024), 1024);
    EXPECT_EQ(f.read(sim::VolumeFile::Dump, 0xE000, 8192), 4096);
    EXPECT_EQ(f.read(sim::VolumeFile::Driver, 0x2000, 1024), 0);
    EXPECT_EQ(f.read(sim::VolumeFile::Dump, 0xE000, 8192), 8192);
    EXPECT_EQ(f.volume.counters().driver_bytes_read, 1024u);
    EXPECT_EQ(f.volume.counters().dump_bytes_read, 4096u + 8192u);
    EXPECT_EQ(f.volume.counters().faults_injected, 2u);
}

// After N device operations everything fails, opening included, for good.
TEST(Volume, VanishedDeviceFailsEveryOperation)
{
    sim::FaultSwitches faults;
    faults.vanish_after = 2;
    VolumeFixture f(faults);
    EXPECT_EQ(f.read(sim::VolumeFile::Driver, 0x8000, 1024), 1024);
    EXPECT_EQ(f.send(batch({sector(0x0E, 0x01)})), 0);
    EXPECT_EQ(f.read(sim::VolumeFile::Dump, 0, 1024), -EIO);
    EXPECT_EQ(f.volume.check_present(), -EIO);
    EXPECT_EQ(f.send({}), -EIO);
    EXPECT_EQ(f.read(sim::VolumeFile::Driver, 0x8000, 1024), -EIO);
    EXPECT_TRUE(f.volume.counters().vanished);
}

// Bytes collect per handle until commit; a truncate without a write is an
// empty batch; a handle opened without truncate and never written is none.
TEST(Volume, BatchesRunWholeAtCommit)
{
    VolumeFixture f({});
    const Bytes bytes = batch({bus_sector(0x05, 0x8000, {1}), bus_sector(0x05, 0x8001, {2})});
    uint64_t handle = 0;
    ASSERT_EQ(f.volume.open_batch(handle, true), 0);
    f.volume.write_batch(handle, 0, bytes.data(), 700);
    f.volume.write_batch(handle, 700, bytes.data() + 700, bytes.size() - 700);
    EXPECT_TRUE(f.board.cycles.empty());
    EXPECT_EQ(f.volume.commit_batch(handle), 0);
    EXPECT_EQ(f.board.cycles.size(), 2u);
    EXPECT_EQ(f.volume.commit_batch(handle), 0) << "a second flush runs nothing again";
    f.volume.close_batch(handle);
    EXPECT_EQ(f.volume.file_size(sim::VolumeFile::Command), bytes.size());

    ASSERT_EQ(f.volume.open_batch(handle, false), 0);
    f.volume.commit_batch(handle);
    f.volume.close_batch(handle);
    EXPECT_EQ(f.volume.counters().batches, 1u);
    EXPECT_EQ(f.send({}), 0);
    EXPECT_EQ(f.volume.counters().batches, 2u);
    EXPECT_EQ(f.volume.file_size(sim::VolumeFile::Command), 0u);
    EXPECT_EQ(f.board.cycles.size(), 2u);
}

// A write of nothing neither grows the batch nor makes one to run, wherever
// it is aimed.
TEST(Volume, AnEmptyWriteChangesNothing)
{
    VolumeFixture f({});
    uint64_t handle = 0;
    ASSERT_EQ(f.volume.open_batch(handle, false), 0);
    EXPECT_EQ(f.volume.write_batch(handle, 1000, nullptr, 0), 0);
    EXPECT_EQ(f.volume.commit_batch(handle), 0);
    f.volume.close_batch(handle);
    EXPECT_EQ(f.volume.counters().batches, 0u);
    EXPECT_EQ(f.volume.counters().protocol_errors, 0u);
}

// A stray write far past any batch the host sends must fail, not take the
// simulator down (and the .sav file with it) asking for the memory.
TEST(Volume, BatchesBeyondTheLargestOneAreRefused)
{
    VolumeFixture f({});
    const Bytes one = batch({bus_sector(0x05, 0x8000, {1})});
    const struct {
        uint64_t offset;
        size_t length;
        int64_t result;
    } writes[] = {
        {0, one.size(), int64_t(one.size())},    {sim::kMaxBatchBytes - 1, 1, 1},
        {sim::kMaxBatchBytes, 1, -EFBIG},        {uint64_t(1) << 40, one.size(), -EFBIG},
        {~uint64_t(0) - 10, one.size(), -EFBIG},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.offset);
        uint64_t handle = 0;
        ASSERT_EQ(f.volume.open_batch(handle, true), 0);
        EXPECT_EQ(f.volume.write_batch(handle, w.offset, one.data(), w.length), w.result);
        f.volume.close_batch(handle);
    }
    uint64_t handle = 0;
    ASSERT_EQ(f.volume.open_batch(handle, true), 0);
    EXPECT_EQ(f.volume.truncate_batch(handle, uint64_t(1) << 40), -EFBIG);
    EXPECT_EQ(f.volume.write_batch(handle, 0, one.data(), one.size()), int64_t(one.size()));
    EXPECT_EQ(f.volume.commit_batch(handle), 0);
    f.volume.close_batch(handle);
    EXPECT_EQ(f.board.cycles.size(), 1u) << "the batch after the refused truncate still runs";
}

}  // namespace
