// Easy mistakes of the job commands' users, end to end through a mounted
// simulated device: an output that cannot be written, a save file that is not
// a save, a dump larger than the cartridge, and the battery flag that
// emulators need to keep a save.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliUserMistakes : public ::testing::Test {
protected:
    void SetUp() override
    {
        mmc1 = device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"}, "mmc1.nes");
        ASSERT_FALSE(mmc1.empty()) << device.error();
        unsetenv("KESTREL_CATALOG");
    }

    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    SimulatedDevice device;
    std::string mmc1;
};

// The output is checked before the cartridge is read, and the reason given;
// the device is not even initialised.
TEST_F(CliUserMistakes, AnOutputThatCannotBeWrittenEndsTheJobBeforeTheDeviceIsUsed)
{
    ASSERT_TRUE(device.mount(mmc1)) << device.error();
    ASSERT_EQ(::mkdir(path("folder.nes").c_str(), 0755), 0);
    struct Case {
        QStringList args;
        std::string reason;
    };
    const Case cases[] = {
        {{"dump", "--mapper", "1", "--prg", "128K", "--chr", "32K",
          QString::fromStdString(path("no/such.nes"))},
         "The folder " + path("no") + " does not exist."},
        {{"dump", "--mapper", "1", "--prg", "128K", "--chr", "32K",
          QString::fromStdString(path("folder.nes"))},
         path("folder.nes") + " is a folder, not a file."},
        {{"read-ram", "--mapper", "1", "--ram", "8K", "/dev/null"}, "/dev/null is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err, "Save file error.\n" + c.reason)) << run.err;
        EXPECT_FALSE(contains(run.out, "Save file error.")) << "results and progress only on stdout";
    }
    EXPECT_EQ(device.stat("batches"), 0) << "the device was used";
}

// A size that the mapper's script says its board never has is refused in
// one line that names the sizes there are, before the device is used.
TEST_F(CliUserMistakes, ASizeTheBoardNeverHasIsRefusedBeforeTheJob)
{
    ASSERT_TRUE(device.mount(mmc1)) << device.error();
    const QString out = QString::fromStdString(path("out.nes"));
    struct Case {
        QStringList args;
        std::string line;
    };
    const Case cases[] = {
        {{"dump", "--mapper", "4", "--prg", "1M", "--chr", "8K", out},
         "kestrel-cli dump: Mapper 4 takes a PRG ROM of 16 KiB, 32 KiB, 64 KiB, 128 KiB, 256 KiB, 512 KiB; 1 MiB "
         "is not one of them.\n"},
        {{"dump", "--mapper", "0", "--prg", "32K", "--chr", "16K", out},
         "kestrel-cli dump: Mapper 0 with 32 KiB of PRG ROM takes a CHR ROM of none (CHR RAM), 8 KiB; 16 KiB "
         "is not one of them.\n"},
        {{"read-ram", "--mapper", "4", "--ram", "32K", QString::fromStdString(path("out.sav"))},
         "kestrel-cli read-ram: Mapper 4 takes a save RAM of 8 KiB; 32 KiB is not one of them.\n"},
        // A family member whose script gives its refusals a name but no BOARD.
        {{"read-ram", "--mapper", "177", "--ram", "32K", QString::fromStdString(path("out.sav"))},
         "kestrel-cli read-ram: Mapper 177 takes a save RAM of 8 KiB; 32 KiB is not one of them.\n"},
        {{"read-ram", "--mapper", "2", "--ram", "8K", QString::fromStdString(path("out.sav"))},
         "kestrel-cli read-ram: Mapper 2 (UxROM) has no save RAM that its script can reach.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.line);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(device.stat("batches"), 0) << "the device was used";
}

TEST_F(CliUserMistakes, WriteRamRefusesAFileOfAnotherSizeUnlessForced)
{
    const std::string sav = path("battery.sav");
    const Bytes save(8192, 0x5A);
    writeFile(sav, save);
    ASSERT_TRUE(device.mount(mmc1, {"--sav", sav})) << device.error();
    const QStringList writeRam = {"write-ram", "--mapper", "1", "--ram", "8K"};

    const CliRun refused = runCli(writeRam + QStringList{QString::fromStdString(mmc1)});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(contains(refused.err, mmc1 + " is 163856 bytes, but the save RAM is 8192 bytes"))
        << refused.err;
    EXPECT_TRUE(contains(refused.err, "overwrite the save in the cartridge's battery RAM")) << refused.err;
    EXPECT_TRUE(contains(refused.err, "--force")) << refused.err;
    EXPECT_EQ(device.stat("batches"), 0);

    const CliRun forced = runCli(writeRam + QStringList{"--force", QString::fromStdString(mmc1)});
    EXPECT_EQ(forced.exitCode, 0) << forced.out << forced.err;
    ASSERT_TRUE(device.unmount()) << device.error();
    const Bytes image = readFile(mmc1);
    EXPECT_EQ(readFile(sav), Bytes(image.begin(), image.begin() + 8192));
}

// A shorter save is refused as a larger one is; with --force it replaces only
// its own length of the save, and the RAM past it keeps the cartridge's
// bytes. An empty file is refused even then.
TEST_F(CliUserMistakes, WriteRamOfAShorterFileNeedsForceAndKeepsTheRestOfTheSave)
{
    const std::string sav = path("battery.sav");
    Bytes held(8192);
    for (size_t i = 0; i < held.size(); ++i)
        held[i] = static_cast<uint8_t>(i * 5 + (i >> 8));
    writeFile(sav, held);
    // An odd length: a rounding to any block would show.
    const std::string shorter = path("short.sav");
    const Bytes file(3001, 0xA7);
    writeFile(shorter, file);
    const std::string empty = path("empty.sav");
    writeFile(empty, Bytes{});
    ASSERT_TRUE(device.mount(mmc1, {"--sav", sav})) << device.error();
    const QStringList writeRam = {"write-ram", "--mapper", "1", "--ram", "8K"};

    const CliRun refused = runCli(writeRam + QStringList{QString::fromStdString(shorter)});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(contains(refused.err, shorter + " is 3001 bytes, but the save RAM is 8192 bytes. Writing it "
                                                "would overwrite the first 3001 bytes of the save"))
        << refused.err;
    EXPECT_TRUE(contains(refused.err, "--force")) << refused.err;
    for (const char* force : {"", "--force"}) {
        SCOPED_TRACE(force);
        QStringList args = writeRam;
        if (*force != '\0')
            args << force;
        const CliRun nothing = runCli(args << QString::fromStdString(empty));
        EXPECT_EQ(nothing.exitCode, 1);
        EXPECT_EQ(nothing.err, "kestrel-cli write-ram: " + empty + " is empty: it holds no save to write\n");
    }
    EXPECT_EQ(device.stat("batches"), 0);

    const CliRun forced = runCli(writeRam + QStringList{"--force", QString::fromStdString(shorter)});
    EXPECT_EQ(forced.exitCode, 0) << forced.out << forced.err;
    EXPECT_TRUE(contains(forced.out, "The file's 3001 bytes are written at the start of the save RAM; the "
                                     "RAM's other 5191 bytes keep what the cartridge holds.\n"))
        << forced.out;
    EXPECT_FALSE(contains(forced.err, "Load File error.")) << forced.err;
    ASSERT_TRUE(device.unmount()) << device.error();
    Bytes expected = held;
    std::copy(file.begin(), file.end(), expected.begin());
    EXPECT_EQ(readFile(sav), expected);
    EXPECT_EQ(readFile(path("short.before-write.sav")), held) << "the save it replaced is kept";
}

// A 128 KiB PRG and 32 KiB CHR cartridge dumped as 512 KiB and 128 KiB: the
// file is what the cartridge gave, and the note says what it likely holds.
TEST_F(CliUserMistakes, ADumpLargerThanTheCartridgeSaysWhatItLikelyHolds)
{
    ASSERT_TRUE(device.mount(mmc1)) << device.error();
    const std::string out = path("big.nes");
    const CliRun big =
        runCli({"dump", "--mapper", "1", "--prg", "512K", "--chr", "128K", QString::fromStdString(out)});
    ASSERT_EQ(big.exitCode, 0) << big.out << big.err;
    EXPECT_TRUE(contains(big.out, "PRG repeats every 128 KiB: the cartridge likely holds 128 KiB\n"
                                  "CHR repeats every 32 KiB: the cartridge likely holds 32 KiB\n"))
        << big.out;

    const CliRun right =
        runCli({"dump", "--mapper", "1", "--prg", "128K", "--chr", "32K", QString::fromStdString(out)});
    ASSERT_EQ(right.exitCode, 0) << right.out << right.err;
    EXPECT_FALSE(contains(right.out, "repeats")) << right.out;
}

// The battery flag (bit 1 of header byte 6) from --battery, in iNES 1.0 as
// in NES 2.0: the battery cartridge's own file, byte for byte.
TEST_F(CliUserMistakes, BatteryFlagGoesIntoTheInesHeader)
{
    ASSERT_TRUE(device.mount(mmc1)) << device.error();
    const std::string out = path("saved.nes");
    const Bytes cart = readFile(mmc1);
    ASSERT_EQ(cart[6] & 0x02, 0x02);

    CliRun run = runCli(
        {"dump", "--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery", QString::fromStdString(out)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(out), cart);

    run = runCli({"dump", "--mapper", "1", "--prg", "128K", "--chr", "32K", QString::fromStdString(out)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(out)[6] & 0x02, 0) << "no battery named, none claimed";
}

}  // namespace
