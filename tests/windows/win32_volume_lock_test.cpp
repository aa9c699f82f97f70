// The device lock on Windows: one holder per volume, whichever folder or
// spelling names it, because the lock is named after the volume's serial
// number; and free again as soon as its holder lets go.
#include "tests/device/temp_dir.h"
#include "device/volume_lock.h"

#include <gtest/gtest.h>

#include <string>

TEST(Win32VolumeLock, OneHolderPerVolumeWhateverFolderNamesIt)
{
    TempDir dir;
    const std::string volume = dir.make_dir("volume");
    const std::string other = dir.make_dir("other");
    VolumeLock first;
    ASSERT_EQ(first.tryLock(volume.c_str()), VolumeLock::Result::Locked) << first.problem();
    // Another folder of the same drive is the same volume.
    for (const std::string& spelling : {volume, volume + "\\", other}) {
        SCOPED_TRACE(spelling);
        VolumeLock second;
        EXPECT_EQ(second.tryLock(spelling.c_str()), VolumeLock::Result::Busy) << second.problem();
        EXPECT_FALSE(second.held());
    }
    first.unlock();
    VolumeLock after;
    EXPECT_EQ(after.tryLock(other.c_str()), VolumeLock::Result::Locked) << after.problem();
}
