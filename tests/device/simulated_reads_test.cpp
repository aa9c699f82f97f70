// Window reads against a mounted simulator: the counts that the device gives
// reach the caller exactly, short ones included, so that callers comparing
// counts (an 8 KiB window must come back whole) see the device's answer.
#include "tests/support/simulated_device.h"
#include "device/volume.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/stream_contents.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestrel_test::SimulatedDevice;

constexpr auto read_file = &kestrel_test::file_contents<Bytes>;

struct WindowCase {
    const char* name;
    std::vector<std::string> faults;
    uint32_t length;
    int32_t expected;
};

// Reads are counted from the marker read of find_device, which is read 1.
const WindowCase kWindowCases[] = {
    {"8 KiB arrive whole", {}, 8192, 8192},
    {"a short read through the bounce buffer", {}, 1023, 1023},
    {"one short device read is reported, not topped up", {"--short-reads", "2"}, 8192, 4096},
    {"every read short", {"--short-reads", "all"}, 8192, 4096},
    {"a short block still covers a short request", {"--short-reads", "2"}, 100, 100},
    {"an empty device read", {"--empty-reads", "2"}, 8192, 0},
};

}  // namespace

TEST(SimulatedReads, WindowCountsAreTheDevicesOwn)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "2", "--prg", "128K", "--chr", "0"});
    ASSERT_FALSE(cart.empty()) << device.error();
    const Bytes image = read_file(cart);
    const Bytes last_bank(image.end() - 8192, image.end());  // UxROM's fixed bank at $E000

    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(device.mount(cart, c.faults)) << device.error();
        ASSERT_TRUE(find_device("NES"));
        Bytes out(c.length + 16, 0xCC);
        const int32_t got = read_window(0xE000, out.data(), c.length);
        EXPECT_EQ(got, c.expected);
        for (int32_t i = 0; i < got && i < static_cast<int32_t>(out.size()); ++i)
            ASSERT_EQ(out[i], last_bank[i]) << "byte " << i;
        for (size_t i = got > 0 ? static_cast<size_t>(got) : 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xCC) << "byte " << i;
        EXPECT_TRUE(device.unmount()) << device.error();
    }
    device_root[0] = '\0';
}
