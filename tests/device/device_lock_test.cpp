#include "device/device_lock.h"

#include <gtest/gtest.h>

#include <thread>

TEST(DeviceLock, SecondUserIsRefusedUntilTheFirstEnds)
{
    {
        DeviceLockGuard first;
        ASSERT_TRUE(first.owns());
        DeviceLockGuard second;
        EXPECT_FALSE(second.owns());
        // A refused guard must not release the holder's lock when it ends.
    }
    DeviceLockGuard again;
    EXPECT_TRUE(again.owns());
    again.release();
    EXPECT_FALSE(again.owns());
    EXPECT_TRUE(DeviceLockGuard().owns());
}

TEST(DeviceLock, HeldAcrossThreads)
{
    ASSERT_TRUE(try_lock_device());
    bool other_got_it = true;
    std::thread([&] { other_got_it = DeviceLockGuard().owns(); }).join();
    EXPECT_FALSE(other_got_it);
    // A worker may end the sequence that another thread began.
    std::thread(unlock_device).join();
    EXPECT_TRUE(DeviceLockGuard().owns());
}
