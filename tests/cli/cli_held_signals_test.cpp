// A kestrel-cli told to end while it writes a command batch ends only once
// the batch is whole: the device never gets a batch cut off in the middle.
// The device here is a folder of plain files whose CMD.CMD is a FIFO that
// this test reads, so the signal can be sent exactly while a batch is on
// its way.
#include "cli_process.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace cli_test;

constexpr size_t kSectorSize = 512;
constexpr size_t kRamBytes = 8192;  // one sector per RAM byte, all in one batch

class FifoDevice {
public:
    FifoDevice()
    {
        char pattern[] = "/tmp/kestrel-fifo-device-XXXXXX";
        root_ = ::mkdtemp(pattern) != nullptr ? pattern : "";
        Bytes marker(0x8400, 0);
        const std::string version = "NES_PCB02_FW302";
        std::copy(version.begin(), version.end(), marker.begin() + 0x2000);
        std::fill(marker.begin() + 0x8000, marker.end(), 0x5A);
        writeFile(root_ + "/K-DRIVER.DMP", marker);
        writeFile(root_ + "/DUMP.ROM", Bytes(0x10000, 0xA5));
        fifo_ok_ = ::mkfifo((root_ + "/CMD.CMD").c_str(), 0600) == 0;
    }
    ~FifoDevice()
    {
        if (!root_.empty())
            std::system(("rm -rf '" + root_ + "'").c_str());
    }
    bool ready() const { return !root_.empty() && fifo_ok_; }
    const std::string& root() const { return root_; }

    // Serves batches until stop(): each one is read to its end; in the first
    // that is longer than `signalAfter` bytes, `onTheWay` runs once that many
    // bytes have arrived. Returns the size of every batch.
    void serve(size_t signalAfter, const std::function<void()>& onTheWay)
    {
        const std::string fifo = root_ + "/CMD.CMD";
        bool signalled = false;
        while (!stopping_) {
            const int fd = ::open(fifo.c_str(), O_RDONLY);
            if (fd < 0)
                return;
            size_t size = 0;
            std::vector<char> piece(4096);
            for (;;) {
                const ssize_t n = ::read(fd, piece.data(), piece.size());
                if (n <= 0)
                    break;
                size += static_cast<size_t>(n);
                if (!signalled && size >= signalAfter) {
                    signalled = true;
                    onTheWay();
                }
            }
            ::close(fd);
            if (size > 0)  // the writer of stop() sends nothing
                batches.push_back(size);
        }
    }
    // Ends serve(): its open is woken by a writer that closes at once.
    void stop()
    {
        stopping_ = true;
        const int fd = ::open((root_ + "/CMD.CMD").c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }

    std::vector<size_t> batches;

private:
    std::string root_;
    bool fifo_ok_ = false;
    std::atomic<bool> stopping_{false};
};

// SIGTERM, and a second Ctrl-C, while the save RAM's batch is on its way:
// the batch arrives whole, then the program ends by that signal.
TEST(CliHeldSignals, ABatchOnItsWayIsFinishedBeforeTheProgramEnds)
{
    const struct {
        const char* name;
        std::vector<int> sent;  // one after the other
    } cases[] = {
        {"SIGTERM", {SIGTERM}},
        {"second Ctrl-C", {SIGINT, SIGINT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FifoDevice device;
        ASSERT_TRUE(device.ready());
        const std::string scripts = device.root() + "/scripts";
        ASSERT_EQ(::mkdir(scripts.c_str(), 0755), 0);
        writeFile(scripts + "/0.nut", std::string(kRamScript));
        const std::string save = device.root() + "/game.sav";
        writeFile(save, Bytes(kRamBytes, 0x11));

        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KESTREL_DEVICE_ROOT", QString::fromStdString(device.root()));
        cli.setProcessEnvironment(environment);
        cli.start(KESTREL_CLI, {"write-ram", "--scripts", QString::fromStdString(scripts), "--mapper", "0",
                                "--ram", "8K", QString::fromStdString(save)});
        ASSERT_TRUE(cli.waitForStarted());
        const pid_t pid = static_cast<pid_t>(cli.processId());
        std::thread served([&] {
            device.serve(2 * 4096, [&] {
                for (int signal : c.sent) {
                    ::kill(pid, signal);
                    ::usleep(100000);  // two signals at once would arrive as one
                }
            });
        });
        const bool ended = cli.waitForFinished(60000);
        device.stop();
        served.join();
        ASSERT_TRUE(ended);
        EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit) << cli.readAllStandardOutput().toStdString();
        ASSERT_FALSE(device.batches.empty());
        EXPECT_EQ(device.batches.back(), kRamBytes * kSectorSize)
            << "the batch on its way when the signal came was cut off";
        for (size_t size : device.batches)
            EXPECT_EQ(size % kSectorSize, 0u);
    }
}

}  // namespace
