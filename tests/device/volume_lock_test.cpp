// The lock that keeps two programs off one device volume: one holder per
// volume however its path is spelled, held against other processes and other
// users, and never left behind by a process that was killed.
#include "temp_dir.h"
#include "volume_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Removes the lock file of a test volume afterwards; a real device's stays.
struct LockFileRemoved {
    std::string path;
    ~LockFileRemoved() { ::unlink(path.c_str()); }
};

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
    LockFileRemoved removed{VolumeLock::lockFileFor(volume.c_str())};
    LockFileRemoved removedOther{VolumeLock::lockFileFor(other.c_str())};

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

// The kernel drops the lock of a process however it ends: a holder killed
// outright leaves nothing that blocks the device.
TEST(VolumeLock, HeldAgainstOtherProcessesAndGoneWithAKilledHolder)
{
    TempDir dir;
    const std::string volume = dir.make_dir("volume");
    LockFileRemoved removed{VolumeLock::lockFileFor(volume.c_str())};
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

// A lock file made by one user, whatever their umask, is one that any other
// user can open and take once it is free. Needs root, to be another user.
TEST(VolumeLock, AnotherUserIsRefusedWhileHeldAndTakesItWhenFree)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    constexpr uid_t kNobody = 65534;
    TempDir dir;
    const std::string volume = dir.make_dir("volume");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    LockFileRemoved removed{VolumeLock::lockFileFor(volume.c_str())};
    const mode_t previous = ::umask(077);
    VolumeLock mine;
    const VolumeLock::Result result = mine.tryLock(volume.c_str());
    ::umask(previous);
    ASSERT_EQ(result, VolumeLock::Result::Locked) << mine.problem();

    EXPECT_EQ(tryInChild(volume, kNobody), 1);
    mine.unlock();
    EXPECT_EQ(tryInChild(volume, kNobody), 0);
}

}  // namespace
