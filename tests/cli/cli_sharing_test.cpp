// kestrel-cli when it is not alone: two programs on one device at once,
// Ctrl-C in the middle of a job, and a flash whose erase wait has no reason
// to go on. Everything against a mounted simulated device.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

constexpr int kDeadlineMs = 120000;
const char kBusy[] = "The device is busy with another operation.";

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The rewritable NROM board: JEDEC chip erase on both chips, then programming.
const char kFlashNromScript[] = R"(
function cpu_erase(d, prg, same) {
  cpu_write_flash(d, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x80, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x10)
}
function ppu_erase(d, chr, same) {
  ppu_write(d, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x80, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x10)
}
function cpu_flash(d, prg, same) { prg_flash(d, 0x10000 - prg, prg) }
function ppu_flash(d, chr, same) { chr_flash(d, 0, chr) }
function cpu_dump(d, prg, same) { cpu_read(d, 0x10000 - prg, prg) }
function ppu_dump(d, chr, same) { ppu_read(d, 0, chr) }
)";

// A kestrel-cli run that the test watches line by line and can interrupt.
class WatchedRun {
public:
    explicit WatchedRun(const QStringList& args)
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(KESTREL_CLI, args);
    }
    ~WatchedRun()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kDeadlineMs);
        }
    }

    // Until stdout (or stderr) holds `text`; false when the program ended
    // first.
    bool waitFor(const std::string& text, bool onStderr = false)
    {
        QElapsedTimer clock;
        clock.start();
        while (!contains(onStderr ? err_ : out_, text)) {
            if (process_.state() == QProcess::NotRunning || clock.elapsed() > kDeadlineMs)
                return false;
            process_.waitForReadyRead(100);
            out_ += process_.readAllStandardOutput().toStdString();
            err_ += process_.readAllStandardError().toStdString();
        }
        return true;
    }
    void interrupt() { ::kill(static_cast<pid_t>(process_.processId()), SIGINT); }
    // The exit status, or -1 when the program was ended by a signal or hung.
    int finish()
    {
        if (!process_.waitForFinished(kDeadlineMs))
            return -1;
        out_ += process_.readAllStandardOutput().toStdString();
        err_ += process_.readAllStandardError().toStdString();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    bool endedBySignal() const { return process_.exitStatus() == QProcess::CrashExit; }
    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

private:
    QProcess process_;
    std::string out_;
    std::string err_;
};

class CliSharing : public ::testing::Test {
protected:
    void SetUp() override
    {
        scripts = device.folder() + "/scripts";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(scripts)));
        writeFile(scripts + "/0.nut", std::string(kFlashNromScript));
    }
    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    SimulatedDevice device;
    std::string scripts;
};

// Two dumps started together on one cartridge: the second program is refused
// at once while the first holds the device, or runs after it. Either way no
// program reports success for a file that is not the cartridge.
TEST_F(CliSharing, TwoDumpsAtOnceNeverBothSucceedOnAWrongResult)
{
    const std::string cart =
        device.make_cart({"--mapper", "4", "--prg", "256K", "--chr", "128K"}, "mmc3.nes");
    ASSERT_FALSE(cart.empty()) << device.error();
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const Bytes rom = romOf(readFile(cart));
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string outputs[2] = {path("a.nes"), path("b.nes")};
        std::remove(outputs[0].c_str());
        std::remove(outputs[1].c_str());
        QProcess runs[2];
        for (int i = 0; i < 2; ++i)
            runs[i].start(KESTREL_CLI, {"dump", "--mapper", "4", "--prg", "256K", "--chr", "128K",
                                        QString::fromStdString(outputs[i])});
        int succeeded = 0;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(runs[i].waitForFinished(kDeadlineMs));
            const std::string err = runs[i].readAllStandardError().toStdString();
            if (runs[i].exitCode() == 0) {
                ++succeeded;
                EXPECT_EQ(romOf(readFile(outputs[i])), rom) << "a dump reported success on a wrong image";
            } else {
                ++refused;
                EXPECT_TRUE(contains(err, kBusy)) << err;
                EXPECT_FALSE(QFile::exists(QString::fromStdString(outputs[i])));
            }
        }
        EXPECT_GE(succeeded, 1);
    }
    std::printf("%d of 40 second dumps were refused as busy\n", refused);
}

// Ctrl-C ends a job at its next device operation or script instruction: no
// file (the one already there stays as it was), a line that says so, status
// 130. A script that never calls the device is stopped as well.
TEST_F(CliSharing, CtrlCStopsTheJobAndKeepsTheEarlierFile)
{
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_FALSE(cart.empty()) << device.error();
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"script in an endless loop", "function cpu_dump(d, prg, same) { while (true) {} }"},
        {"script that never stops writing",
         "function cpu_dump(d, prg, same) { while (true) cpu_write(d, 0x8000, 0) }"},
    };
    const std::string earlier = "the dump of an earlier day";
    const std::string output = path("out/game.nes");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("out"))));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(scripts + "/0.nut", std::string(c.script));
        writeFile(output, earlier);
        WatchedRun run({"dump", "--scripts", QString::fromStdString(scripts), "--mapper", "0", "--prg", "32K",
                        "--chr", "8K", QString::fromStdString(output)});
        ASSERT_TRUE(run.waitFor("Start dump PRG...")) << run.out();
        run.interrupt();
        EXPECT_EQ(run.finish(), 130) << run.out() << run.err();
        EXPECT_TRUE(contains(run.err(), "The job was interrupted.\n>Operation failure.\n")) << run.err();
        EXPECT_FALSE(contains(run.out(), "Dump PRG finish.")) << run.out();
        EXPECT_EQ(readFile(output), Bytes(earlier.begin(), earlier.end()));
        EXPECT_EQ(QDir(QString::fromStdString(path("out"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"game.nes"}));
    }
}

// A second Ctrl-C while the first is still pending ends the program at once:
// here the first waits for an erase entry, which is not cut short.
TEST_F(CliSharing, SecondCtrlCEndsTheProgramAtOnce)
{
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    ASSERT_TRUE(device.mount(image, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    writeFile(scripts + "/0.nut", std::string("function cpu_erase(d, prg, same) { while (true) {} }\n"
                                              "function cpu_flash(d, prg, same) {}\n"
                                              "function ppu_erase(d, chr, same) {}\n"
                                              "function ppu_flash(d, chr, same) {}\n"));
    WatchedRun run({"flash", "--scripts", QString::fromStdString(scripts), QString::fromStdString(image)});
    ASSERT_TRUE(run.waitFor("Start erase PRG...")) << run.out();
    run.interrupt();
    // Two signals sent at once would arrive as one.
    ASSERT_TRUE(run.waitFor("Press Ctrl-C again", true)) << run.err();
    run.interrupt();
    EXPECT_EQ(run.finish(), -1) << run.out() << run.err();
    EXPECT_TRUE(run.endedBySignal());
}

// 200 flashes in a row, each with a Ctrl-C while the chip erases (its erase
// is over at once): a request that finds the erase complete is withdrawn,
// so every flash ends in success, and the cartridge holds the image.
TEST_F(CliSharing, FlashesWithCtrlCDuringTheirErasesAllSucceed)
{
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "7"}, "image.nes");
    const std::string before =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "8"}, "before.nes");
    ASSERT_FALSE(image.empty() || before.empty()) << device.error();
    ASSERT_TRUE(device.mount(before, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    const char* runs = std::getenv("KESTREL_FLASH_RUNS");
    const int count = runs != nullptr ? std::atoi(runs) : 200;
    int withdrawn = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("flash " + std::to_string(i + 1));
        WatchedRun run(
            {"flash", "--scripts", QString::fromStdString(scripts), QString::fromStdString(image)});
        for (const char* erase : {"Start erase PRG...", "Start erase CHR..."}) {
            ASSERT_TRUE(run.waitFor(erase)) << run.out();
            run.interrupt();
        }
        ASSERT_EQ(run.finish(), 0) << run.out() << run.err();
        ASSERT_TRUE(contains(run.out(), ">Success!")) << run.out();
        // A shell has no Cancel button: the line names the key it has.
        EXPECT_FALSE(contains(run.out(), "Cancel")) << run.out();
        withdrawn += contains(run.out(), "when Ctrl-C came; the job goes on. Press Ctrl-C again to stop it.");
    }
    EXPECT_GT(withdrawn, 0) << "no Ctrl-C found its erase complete";
    const CliRun dump = runCli({"dump", "--scripts", QString::fromStdString(scripts), "--mapper", "0",
                                "--prg", "32K", "--chr", "8K", QString::fromStdString(path("after.nes"))});
    ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
    EXPECT_EQ(romOf(readFile(path("after.nes"))), romOf(readFile(image)));
}

// The erase wait ends when the device goes away at any point of the job, or
// refuses the erase command; the flash then fails. It succeeds only when it
// was over before the device went.
TEST_F(CliSharing, FlashEndsWhenTheDeviceGoesOrRefusesTheErase)
{
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    std::vector<std::vector<std::string>> faults;
    for (int n = 4; n <= 12; ++n)
        faults.push_back({"--vanish-after", std::to_string(n)});
    faults.push_back({"--fail-writes", "3"});  // init, key, then the PRG erase
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault[0] + " " + fault[1]);
        std::vector<std::string> options = {"--board", "flash-nrom"};
        options.insert(options.end(), fault.begin(), fault.end());
        ASSERT_TRUE(device.mount(image, options)) << device.error();
        const CliRun run =
            runCli({"flash", "--scripts", QString::fromStdString(scripts), QString::fromStdString(image)});
        const bool vanished = contains(device.stats_json(), "\"vanished\": true");
        if (vanished || fault[0] == "--fail-writes") {
            EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
            EXPECT_FALSE(contains(run.out, ">Success!")) << run.out;
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        }
        ASSERT_TRUE(device.unmount());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
