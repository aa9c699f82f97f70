#include "ines/repeat_period.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every 256-byte block differs, so that a period found at the wrong size
// shows.
std::vector<uint8_t> distinctBlocks(size_t size)
{
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>(i ^ (i >> 8) * 37);
    return data;
}

std::vector<uint8_t> repeated(const std::vector<uint8_t>& once, int times)
{
    std::vector<uint8_t> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), once.begin(), once.end());
    return out;
}

TEST(RepeatPeriod, HalvesWhileTheHalvesAgreeAndNotBelowTheSmallest)
{
    const std::vector<uint8_t> rom = distinctBlocks(16384);
    std::vector<uint8_t> lastDiffers = repeated(rom, 4);
    lastDiffers.back() ^= 1;
    // The ROM, its half repeated (a 16 KiB ROM whose two halves agree is
    // still 16 KiB when the smallest is 16 KiB), and a copy that differs in
    // its last byte.
    const std::vector<uint8_t> halfTwice = repeated(distinctBlocks(8192), 8);
    const struct {
        const char* what;
        const std::vector<uint8_t>& data;
        int64_t smallest;
        int64_t period;
    } cases[] = {
        {"four copies", repeated(rom, 4), 16384, 16384},
        {"no repeat", rom, 8192, 16384},
        {"last byte differs", lastDiffers, 16384, 65536},
        {"stops at the smallest", halfTwice, 16384, 16384},
        {"goes below when allowed", halfTwice, 8192, 8192},
        {"three copies do not halve", repeated(rom, 3), 16384, 49152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ines::repeat_period(c.data.data(), int64_t(c.data.size()), c.smallest), c.period);
    }
}

}  // namespace
