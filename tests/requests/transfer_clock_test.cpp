// The rate and time left of a transfer, from reports at given instants: the
// clock is handed the time, so nothing here waits or measures.
#include "requests/transfer_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(TransferClock, RateAndTimeLeftOfEachArea)
{
    const TransferClock::Clock::time_point t0{};
    TransferClock clock;
    // The first report opens the area; its bytes moved before the clock ran.
    clock.report(32768, 4 << 20, t0);
    EXPECT_FALSE(clock.known());
    clock.report(65536, 4 << 20, t0 + 100ms);
    EXPECT_FALSE(clock.known()) << "too early to tell";
    // 1 MiB in 2 s: 512 KiB/s, and 3 MiB - 32 KiB left round up to 6 s.
    clock.report(32768 + (1 << 20), 4 << 20, t0 + 2s);
    ASSERT_TRUE(clock.known());
    EXPECT_DOUBLE_EQ(clock.bytesPerSecond(), 512 * 1024);
    EXPECT_EQ(clock.secondsLeft(), 6);
    clock.report(4 << 20, 4 << 20, t0 + 8s);
    EXPECT_EQ(clock.secondsLeft(), 0);

    // The CHR area after the PRG starts from nothing again.
    clock.report(8192, 1 << 20, t0 + 9s);
    EXPECT_FALSE(clock.known());
    clock.report(8192 + (1 << 19), 1 << 20, t0 + 10s);
    EXPECT_EQ(clock.secondsLeft(), 1);
    // So does a second read of the same size (a verify): its position goes back.
    clock.report(8192, 1 << 20, t0 + 11s);
    EXPECT_FALSE(clock.known());
}

}  // namespace
