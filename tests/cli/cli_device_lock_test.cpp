// The device lock as other programs meet it: whatever stands where older
// releases kept a lock file, whichever folders a program may write, and
// whichever mount point it reaches the device through, a second program is
// refused while another holds the device. This test process holds the lock
// through the same guard the jobs use; kestrel-cli must then be refused.
#include "cli_process.h"
#include "device/device_lock.h"
#include "tests/support/simulated_device.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

const char kBusy[] = "The device is busy with another operation.";

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Where releases before this one kept the lock of the volume at `root`: a
// file named after a hash of the resolved path, in /run/lock or /tmp.
std::string formerLockFile(const std::string& folder, const std::string& root)
{
    char resolved[PATH_MAX];
    const std::string identity = ::realpath(root.c_str(), resolved) != nullptr ? resolved : root;
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : identity) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/kestrel-device-%016llx.lock", static_cast<unsigned long long>(hash));
    return folder + name;
}

// A planted name, removed again after the test.
struct Planted {
    std::string path;
    ~Planted()
    {
        if (::rmdir(path.c_str()) != 0)
            ::unlink(path.c_str());
    }
};

class CliDeviceLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
        ASSERT_FALSE(cart.empty()) << device.error();
        ASSERT_TRUE(device.mount(cart)) << device.error();
        output = device.folder() + "/out.nes";
    }
    QStringList dumpArgs() const
    {
        return {"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K", QString::fromStdString(output)};
    }
    // The refusal that a second program must meet: the busy line, failure,
    // and no file.
    void expectRefused(const CliRun& run) const
    {
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, kBusy)) << run.out << run.err;
        EXPECT_FALSE(contains(run.out, ">Success!")) << run.out;
        struct stat st {};
        EXPECT_NE(::stat(output.c_str(), &st), 0) << "a refused dump wrote its file";
    }

    SimulatedDevice device;
    std::string output;
};

// A directory, a symbolic link or a FIFO where a lock file used to be
// changes nothing: the holder holds, the second program is refused, and
// neither waits on the FIFO.
TEST_F(CliDeviceLock, WhatStandsAtTheFormerLockFileChangesNothing)
{
    const std::string folder = ::access("/run/lock", W_OK) == 0 ? "/run/lock" : "/tmp";
    const std::string planted = formerLockFile(folder, device.root());
    const struct {
        const char* name;
        int (*plant)(const std::string&);
    } cases[] = {
        {"directory", [](const std::string& p) { return ::mkdir(p.c_str(), 0777); }},
        {"symbolic link", [](const std::string& p) { return ::symlink("/nonexistent/target", p.c_str()); }},
        {"FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0666); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Planted removed{planted};
        ASSERT_EQ(c.plant(planted), 0) << planted;
        DeviceLockGuard holder;
        ASSERT_TRUE(holder.owns());
        ASSERT_EQ(holder.claimDevice("NES"), DeviceClaim::Claimed) << holder.lockProblem();
        expectRefused(runCli(dumpArgs()));
        holder.release();
        const CliRun free = runCli(dumpArgs());
        EXPECT_EQ(free.exitCode, 0) << free.out << free.err;
        std::remove(output.c_str());
    }
}

// A program that sees /run/lock read-only, and one that
// reaches the device through a second mount point of the same volume, meet
// the holder's lock all the same.
TEST_F(CliDeviceLock, EveryMountPointAndEveryViewOfTheFoldersMeetsOneLock)
{
    const QStringList unshare = ownMountNamespace();
    if (unshare.isEmpty())
        GTEST_SKIP() << "needs a mount namespace of its own (root, or user namespaces)";
    const std::string second = device.folder() + "/second";
    ASSERT_EQ(::mkdir(second.c_str(), 0755), 0);
    const struct {
        const char* name;
        std::string script;  // $1 the device's mount point, $2 the second one, then the program
    } cases[] = {
        {"read-only lock folders", "mount --bind -o ro /run/lock /run/lock || exit 99; shift 2; exec \"$@\""},
        {"second mount point",
         "mount --bind \"$1\" \"$2\" || exit 99; export KESTREL_DEVICE_ROOT=\"$2\"; shift 2; exec \"$@\""},
    };
    DeviceLockGuard holder;
    ASSERT_TRUE(holder.owns());
    ASSERT_EQ(holder.claimDevice("NES"), DeviceClaim::Claimed) << holder.lockProblem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runShell(
            unshare, c.script,
            QStringList{QString::fromStdString(device.root()), QString::fromStdString(second), KESTREL_CLI} +
                dumpArgs());
        if (run.exitCode == 99)
            GTEST_SKIP() << "the namespace's mount failed: " << run.err;
        expectRefused(run);
    }
}

}  // namespace
