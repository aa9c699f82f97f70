// The lock that keeps two programs off one device volume: one holder per
// volume however its path is spelled, held against other processes and other
// users, never left behind by a process that was killed, and refused with a
// reason, not taken, when the root cannot be locked.
#include "temp_dir.h"
#include "device/volume_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What another process gets when it tries the lock once (as `uid` when
// given): 0 locked, 1 busy, 2 failed, 3 could not become that user.
int tryInChild(const std::string& root, uid_t uid = static_cast<uid_t>(-1))
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (uid != static_cast<uid_t>(-1) && (::setgid(uid) != 0 || ::setuid(uid) != 0))
            ::_exit(3);
        VolumeLock lock;
        switch (lock.tryLock(root.c_str())) {
        case VolumeLock::Result::Locked:
            ::_exit(0);
        case VolumeLock::Result::Busy:
            ::_exit(1);
        case VolumeLock::Result::Failed:
            ::_exit(2);
        }
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VolumeLock, OneHolderPerVolumeHoweverItsPathIsSpelled)
{
    TempDir dir;
    const std::string volume = dir.make_dir("volume");
    const std::string other = dir.make_dir("other");
    ASSERT_EQ(::symlink(volume.c_str(), dir.file("link").c_str()), 0);

    VolumeLock first;
    ASSERT_EQ(first.tryLock(volume.c_str()), VolumeLock::Result::Locked) << first.problem();
    for (const std::string& spelling :
         {volume, volume + "/", dir.file("link"), dir.file("other/../volume")}) {
        SCOPED_TRACE(spelling);
        VolumeLock second;
        EXPECT_EQ(second.tryLock(spelling.c_str()), VolumeLock::Result::Busy);
        EXPECT_FALSE(second.held());
    }
    VolumeLock elsewhere;
    EXPECT_EQ(elsewhere.tryLock(other.c_str()), VolumeLock::Result::Locked);

    first.unlock();
    VolumeLock after;
    EXPECT_EQ(after.tryLock(volume.c_str()), VolumeLock::Result::Locked);
}

// A root that is not a folder cannot be locked: that is a failure with the
// reason, never a lock held or a device reported busy.
TEST(VolumeLock, ARootThatCannotBeLockedFailsWithTheReason)
{
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& root : {dir.file("missing"), fifo}) {
        SCOPED_TRACE(root);
        VolumeLock lock;
        EXPECT_EQ(lock.tryLock(root.c_str()), VolumeLock::Result::Failed);
        EXPECT_FALSE(lock.held());
        EXPECT_NE(lock.problem().find(root), std::string::npos) << lock.problem();
    }
}

// The kernel drops the lock of a process however it ends: a holder killed
// outright leaves nothing that blocks the device.
TEST(VolumeLock, HeldAgainstOtherProcessesAndGoneWithAKilledHolder)
{
    TempDir dir;
    const std::string volume = dir.make_dir("volume");
    {
        VolumeLock mine;
        ASSERT_EQ(mine.tryLock(volume.c_str()), VolumeLock::Result::Locked);
        EXPECT_EQ(tryInChild(volume), 1);
    }
    EXPECT_EQ(tryInChild(volume), 0);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        VolumeLock lock;
        const char answer = lock.tryLock(volume.c_str()) == VolumeLock::Result::Locked ? 'L' : 'x';
        if (::write(ready[1], &answer, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'L');
    VolumeLock whileHeld;
    EXPECT_EQ(whileHeld.tryLock(volume.c_str()), VolumeLock::Result::Busy);

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    VolumeLock afterKill;
    EXPECT_EQ(afterKill.tryLock(volume.c_str()), VolumeLock::Result::Locked);
}

// Another user, who may only read the volume and write nowhere near it, is
// refused while it is held and takes it once it is free. Needs root, to be
// another user.
TEST(VolumeLock, AnotherUserIsRefusedWhileHeldAndTakesItWhenFree)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    constexpr uid_t kNobody = 65534;
    TempDir dir;
    const std::string volume = dir.make_dir("volume");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(volume.c_str(), 0555), 0);
    VolumeLock mine;
    ASSERT_EQ(mine.tryLock(volume.c_str()), VolumeLock::Result::Locked) << mine.problem();

    EXPECT_EQ(tryInChild(volume, kNobody), 1);
    mine.unlock();
    EXPECT_EQ(tryInChild(volume, kNobody), 0);
}

}  // namespace
