// The FUSE volume as the host meets it: direct reads at any buffer address,
// whole batches written in one go, the mount's life cycle, save RAM kept in
// the .sav file, and fault switches as the host's system calls see them.
#include "tests/support/simulated_device.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "device/volume.h"
#include "tests/support/stream_contents.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestrel_test::SimulatedDevice;

constexpr auto read_file = &kestrel_test::file_contents<Bytes>;

// What the host's read_at does: O_DIRECT, positioned, the caller's buffer as
// it is. Returns the count or -errno.
int64_t direct_read(const std::string& path, uint64_t offset, uint8_t* out, size_t length)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECT);
    if (fd < 0)
        return -errno;
    const ssize_t n = ::pread(fd, out, length, static_cast<off_t>(offset));
    const int error = errno;
    ::close(fd);
    return n < 0 ? -error : n;
}

// What the host's write_whole_file does: create or truncate, one write,
// fsync, close. Returns 0 or the first errno.
int write_batch(const std::string& root, const Bytes& bytes, bool with_fsync = true)
{
    const int fd = ::open((root + "/CMD.CMD").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    int error = 0;
    if (!bytes.empty() && ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        error = errno;
    if (!error && with_fsync && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

Bytes sector(uint8_t code, uint16_t address, uint8_t value)
{
    Bytes s(512, 0);
    s[0] = 0x5A;
    s[1] = 0x0E;
    s[2] = code;
    s[4] = uint8_t(address);
    s[5] = uint8_t(address >> 8);
    s[8] = 1;
    s[12] = value;
    const uint16_t crc = crc16_sector(s.data());
    s[510] = uint8_t(crc >> 8);
    s[511] = uint8_t(crc);
    return s;
}

// One write_cpu sector per byte, as the host's byte run sends save RAM.
Bytes byte_run(uint16_t address, const Bytes& data)
{
    Bytes out;
    for (size_t i = 0; i < data.size(); ++i) {
        const Bytes s = sector(0x05, uint16_t(address + i), data[i]);
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

Bytes pattern(size_t length, uint8_t seed)
{
    Bytes out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = uint8_t(i * 31 + seed + (i >> 8));
    return out;
}

TEST(MountedVolume, ServesBothBusesThroughDirectReadsAtAnyBufferAddress)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const Bytes image = read_file(cart);
    const Bytes prg_e000(image.begin() + 16 + 0x6000, image.begin() + 16 + 0x8000);
    const Bytes chr(image.begin() + 16 + 0x8000, image.end());

    std::vector<uint8_t> storage(8192 + 1);
    uint8_t* unaligned = storage.data() + 1;
    const std::string dump = device.root() + "/DUMP.ROM";
    ASSERT_EQ(direct_read(dump, 0xE000, unaligned, 8192), 8192);
    EXPECT_EQ(Bytes(unaligned, unaligned + 8192), prg_e000);
    ASSERT_EQ(direct_read(dump, 0x0000, unaligned, 8192), 8192);
    EXPECT_EQ(Bytes(unaligned, unaligned + 8192), chr);
    EXPECT_EQ(direct_read(dump, 0xFE00, unaligned, 1024), 512) << "short at the end, like a file";

    uint8_t id[1024];
    EXPECT_EQ(direct_read(device.root() + "/K-DRIVER.DMP", 0x8000, id, sizeof id), 1024);
    struct stat st;
    ASSERT_EQ(::stat((device.root() + "/K-DRIVER.DMP").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0x8400);
    ASSERT_EQ(::stat(dump.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0x10000);
    EXPECT_TRUE(device.unmount()) << device.error();
    EXPECT_EQ(device.stat("bytes_read/DUMP.ROM"), 8192 * 2 + 512);
    EXPECT_NE(device.stats_json().find("\"final\": true"), std::string::npos);
}

// A byte run of 8 KiB is one 4 MiB batch arriving in many write callbacks; it
// runs once, whole, before close returns. The RAM it wrote goes to the .sav
// file at unmount and comes back from it at the next mount.
TEST(MountedVolume, LargeBatchRunsOnceAndSaveRamSurvivesTheMount)
{
    SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"});
    const std::string sav = device.folder() + "/game.sav";
    const Bytes ram = pattern(8192, 5);
    ASSERT_TRUE(device.mount(cart, {"--sav", sav})) << device.error();
    ASSERT_EQ(write_batch(device.root(), byte_run(0x6000, ram), false), 0);
    EXPECT_EQ(device.stat("batches"), 1);
    EXPECT_EQ(device.stat("sectors/0E05"), 8192);
    EXPECT_EQ(device.stat("bytes_written"), 8192 * 512);
    Bytes back(8192);
    ASSERT_EQ(direct_read(device.root() + "/DUMP.ROM", 0x6000, back.data(), back.size()), 8192);
    EXPECT_EQ(back, ram);
    ASSERT_TRUE(device.unmount()) << device.error();
    EXPECT_EQ(read_file(sav), ram);

    ASSERT_TRUE(device.mount(cart, {"--sav", sav})) << device.error();
    std::fill(back.begin(), back.end(), 0);
    ASSERT_EQ(direct_read(device.root() + "/DUMP.ROM", 0x6000, back.data(), back.size()), 8192);
    EXPECT_EQ(back, ram);
    ASSERT_TRUE(device.unmount()) << device.error();
    for (const auto& entry : std::filesystem::directory_iterator(device.folder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

int run(const std::vector<std::string>& argv, std::string* output = nullptr)
{
    std::string command;
    for (const std::string& a : argv)
        command += "'" + a + "' ";
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    std::string text;
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MountedVolume, SecondMountOnTheFolderIsRefused)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    std::string output;
    EXPECT_EQ(run({SimulatedDevice::executable(), "mount", device.root(), "--cart", cart}, &output), 1);
    EXPECT_NE(output.find("already a mount point"), std::string::npos) << output;
    EXPECT_NE(output.find("kestrel-devsim unmount"), std::string::npos) << output;
    uint8_t id[1024];
    EXPECT_EQ(direct_read(device.root() + "/K-DRIVER.DMP", 0x8000, id, sizeof id), 1024)
        << "the first mount still serves";
}

// Background mode returns once the volume serves; unmount returns once the
// simulator has written its final counters and gone, and tells what the
// daemon, with no terminal of its own, has to say about protocol errors.
TEST(MountedVolume, BackgroundMountAndUnmountCommand)
{
    SimulatedDevice device;  // for its folder, and to clean up if this fails
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "16K", "--chr", "8K"});
    const std::string stats = device.folder() + "/stats.json";
    std::string output;
    ASSERT_EQ(run({SimulatedDevice::executable(), "mount", device.root(), "--cart", cart, "--stats", stats},
                  &output),
              0)
        << output;
    EXPECT_NE(output.find("Simulated Cartlink"), std::string::npos) << output;
    uint8_t id[1024];
    EXPECT_EQ(direct_read(device.root() + "/K-DRIVER.DMP", 0x8000, id, sizeof id), 1024);
    ASSERT_EQ(write_batch(device.root(), Bytes(512, 0)), 0);
    ASSERT_EQ(run({SimulatedDevice::executable(), "unmount", device.root()}, &output), 0) << output;
    EXPECT_NE(device.stats_json().find("\"final\": true"), std::string::npos);
    EXPECT_NE(output.find("kestrel-devsim unmount: the simulated device saw 1 protocol error (frame: 1); the "
                          "first: batch 1, sector 1: marker 0x00, not 0x5A"),
              std::string::npos)
        << output;
    EXPECT_EQ(run({SimulatedDevice::executable(), "unmount", device.root()}, &output), 1);
    EXPECT_NE(output.find("nothing is mounted"), std::string::npos) << output;
}

// A test process that dies without cleaning up takes its mount with it.
TEST(MountedVolume, MountEndsWithTheProcessThatStartedIt)
{
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* device = new SimulatedDevice;  // never destroyed: the crash leaves it
        const std::string cart = device->make_cart({"--mapper", "0", "--prg", "16K", "--chr", "8K"});
        const std::string line = device->mount(cart) ? device->folder() : "";
        if (::write(pipe_fds[1], line.c_str(), line.size()) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    char buffer[4096] = {};
    const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer - 1);
    ::close(pipe_fds[0]);
    ::waitpid(child, nullptr, 0);
    ASSERT_GT(n, 0) << "the child could not mount";
    const std::string folder(buffer, static_cast<size_t>(n));
    const std::string root = folder + "/volume";
    bool gone = false;
    for (int i = 0; i < 2000 && !gone; ++i) {
        std::ifstream mounts("/proc/self/mountinfo");
        const std::string all((std::istreambuf_iterator<char>(mounts)), std::istreambuf_iterator<char>());
        gone = all.find(" " + root + " ") == std::string::npos;
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
    if (!gone)
        run({"fusermount3", "-u", "-z", root});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    // What the host's calls return: 0 or an errno for the batch, the count or
    // -errno for an 8 KiB window read after it.
    int batch_result;
    int64_t read_result;
};

TEST(MountedVolume, FaultSwitchesReachTheHostsSystemCalls)
{
    const FaultCase cases[] = {
        {"failing write", {"--fail-writes", "1"}, EIO, 8192},
        {"short read", {"--short-reads", "all"}, 0, 4096},
        {"empty read", {"--empty-reads", "1"}, 0, 0},
        {"vanished device", {"--vanish-after", "1"}, 0, -EIO},
        {"random faults, replayable", {"--fail-writes", "100%", "--fault-seed", "9"}, EIO, 8192},
    };
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(device.mount(cart, c.options)) << device.error();
        EXPECT_EQ(write_batch(device.root(), sector(0x05, 0x8000, 0)), c.batch_result);
        Bytes window(8192);
        EXPECT_EQ(direct_read(device.root() + "/DUMP.ROM", 0xE000, window.data(), window.size()),
                  c.read_result);
        EXPECT_TRUE(device.unmount()) << device.error();
        EXPECT_GE(device.stat("faults_injected"), 1);
    }
}

// Sends one write_cpu sector with a byte set where the command uses none,
// with `declared` protocol errors declared, and unmounts.
void send_a_faulty_sector(int64_t declared)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    device.expect_protocol_errors(declared);
    Bytes faulty = sector(0x05, 0x8000, 0x01);
    faulty[13] = 0x7F;
    const uint16_t crc = crc16_sector(faulty.data());
    faulty[510] = uint8_t(crc >> 8);
    faulty[511] = uint8_t(crc);
    ASSERT_EQ(write_batch(device.root(), faulty), 0);
    EXPECT_TRUE(device.unmount()) << device.error();
}

// Every test through the fixture fails on a protocol error it did not
// declare, with the simulator's report of the first one; a declared count
// must be met exactly.
TEST(MountedVolume, UnmountFailsTheTestOnUndeclaredProtocolErrors)
{
    EXPECT_NONFATAL_FAILURE(send_a_faulty_sector(0),
                            "Protocol errors on the simulated device: 1 seen, 0 expected");
    EXPECT_NONFATAL_FAILURE(send_a_faulty_sector(0),
                            "1 protocol error (unused_bytes: 1); the first: batch 1, sector 1, command 0E05: "
                            "byte 13 is 0x7F");
    EXPECT_NONFATAL_FAILURE(send_a_faulty_sector(2), "1 seen, 2 expected");
    send_a_faulty_sector(1);
}

TEST(MountedVolume, EraseThatNeverCompletesKeepsTheFlashBusy)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart, {"--board", "flash-nrom", "--erase-ms", "0", "--erase-never-completes"}))
        << device.error();
    Bytes erase;
    for (const auto& [address, value] : std::vector<std::pair<uint16_t, uint8_t>>{{0xD555, 0xAA},
                                                                                  {0xAAAA, 0x55},
                                                                                  {0xD555, 0x80},
                                                                                  {0xD555, 0xAA},
                                                                                  {0xAAAA, 0x55},
                                                                                  {0xD555, 0x10}}) {
        const Bytes s = sector(0x06, address, value);
        erase.insert(erase.end(), s.begin(), s.end());
    }
    ASSERT_EQ(write_batch(device.root(), erase), 0);
    uint8_t poll[1024];
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(direct_read(device.root() + "/DUMP.ROM", 0xE000, poll, sizeof poll), 1024);
        EXPECT_NE(poll[0], 0xFF) << "poll " << i;
    }
}

}  // namespace
