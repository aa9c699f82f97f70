// write_file_replacing against real files: what it replaces, what it
// refuses, and that a failed write leaves the old file and no debris.
#include "device/output_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> names(const std::string& folder)
{
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(folder))
        list.push_back(entry.path().filename().string());
    std::sort(list.begin(), list.end());
    return list;
}

int32_t write(const std::string& path, const Bytes& data)
{
    return write_file_replacing(path.c_str(), data.data(), static_cast<uint32_t>(data.size()));
}

mode_t modeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(WriteFileReplacing, NewNameGetsTheContentAndTheUsualMode)
{
    TempDir dir;
    const Bytes data = patterned(40976);
    ASSERT_EQ(write(dir.file("new.nes"), data), 40976);
    EXPECT_EQ(dir.read("new.nes"), data);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("new.nes")), 0666 & ~mask);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>({"new.nes"}));
}

TEST(WriteFileReplacing, ReplacedFileKeepsItsPermissions)
{
    TempDir dir;
    for (const mode_t mode : {0600, 0640, 0604}) {
        SCOPED_TRACE(mode);
        dir.write("game.sav", Bytes(100, 0x11));
        ASSERT_EQ(::chmod(dir.file("game.sav").c_str(), mode), 0);
        const Bytes data = patterned(8192);
        ASSERT_EQ(write(dir.file("game.sav"), data), 8192);
        EXPECT_EQ(dir.read("game.sav"), data);
        EXPECT_EQ(modeOf(dir.file("game.sav")), mode);
        EXPECT_EQ(names(dir.path()), std::vector<std::string>({"game.sav"}));
    }
}

TEST(WriteFileReplacing, SymbolicLinkIsFollowedAndStays)
{
    TempDir dir;
    dir.make_dir("saves");
    dir.write("saves/real.sav", Bytes(10, 0x22));
    fs::create_symlink("saves/real.sav", dir.file("link.sav"));  // relative to the link's folder
    const Bytes data = patterned(8192);
    ASSERT_EQ(write(dir.file("link.sav"), data), 8192);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.sav")));
    EXPECT_EQ(fs::read_symlink(dir.file("link.sav")), fs::path("saves/real.sav"));
    EXPECT_EQ(dir.read("saves/real.sav"), data);
    EXPECT_EQ(names(dir.file("saves")), std::vector<std::string>({"real.sav"}));
}

TEST(WriteFileReplacing, AnythingButARegularFileIsRefusedUntouched)
{
    TempDir dir;
    dir.make_dir("folder");
    dir.write("folder/inside", Bytes(3, 1));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    fs::create_directory_symlink("folder", dir.file("folder-link"));
    const std::vector<std::string> before = names(dir.path());
    const Bytes data = patterned(1024);
    for (const std::string& target :
         {dir.file("folder"), dir.file("pipe"), dir.file("folder-link"), std::string("/dev/null")}) {
        SCOPED_TRACE(target);
        const fs::file_status status = fs::symlink_status(target);
        EXPECT_EQ(write(target, data), 0);
        EXPECT_EQ(fs::symlink_status(target).type(), status.type());
    }
    EXPECT_EQ(names(dir.path()), before);
    EXPECT_EQ(names(dir.file("folder")), std::vector<std::string>({"inside"}));
    EXPECT_EQ(write(dir.file("no-such-folder/out.nes"), data), 0);
    EXPECT_EQ(write("", data), 0);
}

// A write that the file system stops half way (here: the process's file size
// limit) keeps the old file as it was and removes the partial one.
TEST(WriteFileReplacing, FailedWriteKeepsTheOldFile)
{
    TempDir dir;
    const Bytes old = patterned(100);
    dir.write("dump.nes", old);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int32_t written = write(dir.file("dump.nes"), patterned(65536));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(written, 0);
    EXPECT_EQ(dir.read("dump.nes"), old);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>({"dump.nes"}));
}

// A process ended by a signal in the middle of the write: its handler
// removes the temporary file, and the target stays as it was. The size
// limit makes the signal (SIGXFSZ) arrive inside the write, every time.
TEST(WriteFileReplacing, SignalHandlerRemovesTheFileBeingWritten)
{
    TempDir dir;
    const Bytes old = patterned(100);
    dir.write("dump.nes", old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, [](int) {
            remove_pending_temporary_file();
            ::_exit(3);
        });
        struct rlimit small {};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &small);
        write(dir.file("dump.nes"), patterned(65536));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the handler did not run";
    EXPECT_EQ(dir.read("dump.nes"), old);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>({"dump.nes"}));
}

// Temporary files of processes that no longer run (killed outright, with no
// handler to run) are removed by the next write of the same target; those of
// running processes, and of other targets, are left alone.
TEST(WriteFileReplacing, NextWriteRemovesWhatEndedProcessesLeft)
{
    TempDir dir;
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string gone = std::to_string(ended);
    const std::string running = std::to_string(::getppid());
    for (const std::string& name : {"dump.nes.kestrel-" + gone + "-0", "dump.nes.kestrel-" + gone + "-7",
                                    "dump.nes.kestrel-" + running + "-0", "other.nes.kestrel-" + gone + "-0",
                                    "dump.nes.kestrel-" + gone + "-x"})
        dir.write(name, Bytes(10, 1));

    ASSERT_EQ(write(dir.file("dump.nes"), patterned(100)), 100);
    std::vector<std::string> kept = {"dump.nes", "dump.nes.kestrel-" + gone + "-x",
                                     "dump.nes.kestrel-" + running + "-0", "other.nes.kestrel-" + gone + "-0"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(dir.path()), kept);
}

// A name up to the longest a folder entry may have is written like any other:
// its temporary name is cut to fit, and a later write still finds and
// removes such a temporary that an ended process left.
TEST(WriteFileReplacing, NamesUpToTheLongestAllowedAreWritten)
{
    TempDir dir;
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    for (const size_t length : {size_t{240}, size_t{246}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".nes";
        const std::string mark = ".kestrel-" + std::to_string(ended) + "-3";
        const std::string left = name.substr(0, std::min(name.size(), 255 - mark.size())) + mark;
        dir.write(left, Bytes(10, 1));
        const Bytes data = patterned(4096);
        ASSERT_EQ(write(dir.file(name), data), 4096);
        EXPECT_EQ(dir.read(name), data);
        EXPECT_EQ(names(dir.path()), std::vector<std::string>({name}));
        fs::remove(dir.file(name));
    }
}

// A file that root replaces (a program run with sudo) keeps its owner and
// group; it does not become root's. Needs root, to give a file away.
TEST(WriteFileReplacing, ReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own a file for another user";
    TempDir dir;
    dir.write("game.sav", Bytes(100, 0x11));
    ASSERT_EQ(::chown(dir.file("game.sav").c_str(), 65534, 65533), 0);
    ASSERT_EQ(::chmod(dir.file("game.sav").c_str(), 06640), 0);
    ASSERT_EQ(write(dir.file("game.sav"), patterned(8192)), 8192);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("game.sav").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65533u);
    EXPECT_EQ(info.st_mode & 07777, 06640u);
}

}  // namespace
