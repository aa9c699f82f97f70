// The checks a user can ask kestrel-cli for, against simulated cartridges
// with loose contacts and flash chips with a cell that does not take: reading
// twice, reading a flash back, and the NES 2.0 header of a dump.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliVerify : public ::testing::Test {
protected:
    void SetUp() override
    {
        nrom = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--mirroring", "v"},
                                "nrom.nes");
        ASSERT_FALSE(nrom.empty()) << device.error();
    }

    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    CliRun dump(const std::string& out, QStringList extra = {})
    {
        extra << "--mapper"
              << "0"
              << "--prg"
              << "32K"
              << "--chr"
              << "8K"
              << "--mirroring"
              << "v" << QString::fromStdString(out);
        return runCli(QStringList{"dump"} + extra);
    }

    SimulatedDevice device;
    std::string nrom;
};

// PRG starts at CPU $8000 and CHR at PPU $0000 on NROM, so a bus address
// names an offset in the image.
TEST_F(CliVerify, UnstableReadsFailTheDumpWithTheirPlaceAndKeepTheEarlierFile)
{
    struct Case {
        const char* unstable;
        const char* place;
    } cases[] = {
        {"0x8123", "PRG: the two reads differ in 1 bytes, from offset 0x000123 to 0x000123."},
        {"0x9000-0x9003,0xFFFF", "PRG: the two reads differ in 5 bytes, from offset 0x001000 to 0x007fff."},
        {"0x0010-0x001F", "CHR: the two reads differ in 16 bytes, from offset 0x000010 to 0x00001f."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unstable);
        ASSERT_TRUE(device.mount(nrom, {"--unstable-reads", c.unstable})) << device.error();
        const std::string out = path("game.nes");
        writeFile(out, "the dump of last week");

        const CliRun run = dump(out, {"--verify"});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        // Why it failed goes where errors go.
        EXPECT_TRUE(contains(run.err, std::string(c.place) + "\n")) << run.err;
        EXPECT_TRUE(contains(run.err, "clean its contacts, reseat it")) << run.err;
        EXPECT_TRUE(contains(run.err, ">Operation failure.")) << run.err;
        EXPECT_FALSE(contains(run.out, ">Operation failure.")) << run.out;
        EXPECT_EQ(readFile(out),
                  Bytes(std::begin("the dump of last week"), std::end("the dump of last week") - 1));

        // Without --verify the same cartridge dumps as it always did: the
        // simulator's fault is only visible when the reads are compared.
        const CliRun plain = dump(out);
        EXPECT_EQ(plain.exitCode, 0) << plain.out;
        EXPECT_FALSE(contains(plain.out, "Reading again")) << plain.out;
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

// MMC3 reads PRG bank by bank through $8000-$9FFF, so each pass reads $8100
// sixteen times: a contact that fails on every second read gave both passes
// the same eight wrong bytes, and they agreed. The second pass reads every
// window twice in a row, which no such fault survives.
TEST_F(CliVerify, AFaultThatRepeatsWithTheReadsIsSeen)
{
    const std::string mmc3 =
        device.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K"}, "mmc3.nes");
    ASSERT_FALSE(mmc3.empty()) << device.error();
    ASSERT_TRUE(device.mount(mmc3, {"--unstable-reads", "0x8100"})) << device.error();
    const std::string out = path("mmc3-dump.nes");
    const QStringList args{"dump", "--mapper", "4",    "--prg",
                           "128K", "--chr",    "128K", QString::fromStdString(out)};

    const CliRun plain = runCli(args);
    ASSERT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    EXPECT_NE(romOf(readFile(out)), romOf(readFile(mmc3))) << "the fault is real";
    std::remove(out.c_str());

    const CliRun checked = runCli(QStringList(args).mid(0, 7) << "--verify" << QString::fromStdString(out));
    EXPECT_EQ(checked.exitCode, 1) << checked.out << checked.err;
    EXPECT_TRUE(contains(checked.err, "clean its contacts, reseat it")) << checked.err;
    EXPECT_FALSE(std::ifstream(out).good()) << "no file was written";
}

// A marginal contact flips a bit now and then, at places drawn from the
// seed: the same seed gives the same wrong dump, and --verify sees it.
TEST_F(CliVerify, MarginalContactIsSeededAndVerifyCatchesIt)
{
    std::vector<Bytes> dumps;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(device.mount(nrom, {"--marginal-contact", "0.05%", "--fault-seed", "3"}))
            << device.error();
        const std::string out = path("marginal" + std::to_string(run) + ".nes");
        const CliRun plain = dump(out);
        ASSERT_EQ(plain.exitCode, 0) << plain.out << plain.err;
        dumps.push_back(readFile(out));
        ASSERT_TRUE(device.unmount()) << device.error();
        EXPECT_GT(device.stat("faults_injected"), 0);
    }
    EXPECT_NE(romOf(dumps[0]), romOf(readFile(nrom))) << "the contact flipped bits";
    EXPECT_EQ(dumps[0], dumps[1]) << "the same seed flips the same bits";

    ASSERT_TRUE(device.mount(nrom, {"--marginal-contact", "0.05%", "--fault-seed", "3"})) << device.error();
    const std::string out = path("checked.nes");
    const CliRun checked = dump(out, {"--verify"});
    EXPECT_EQ(checked.exitCode, 1) << checked.out << checked.err;
    EXPECT_TRUE(contains(checked.err, "the two reads differ in")) << checked.err;
    EXPECT_FALSE(std::ifstream(out).good()) << "no file was written";
}

TEST_F(CliVerify, CleanCartridgeReadsTheSameTwiceAndIsWritten)
{
    ASSERT_TRUE(device.mount(nrom)) << device.error();
    const std::string out = path("game.nes");
    const CliRun run = dump(out, {"--verify"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(out), readFile(nrom));
    EXPECT_TRUE(contains(run.out, "Dump CHR finish.\nReading again to compare...\nStart dump PRG..."))
        << run.out;
    EXPECT_TRUE(contains(run.out, "Both reads agree.\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "\n>Success!\n")) << run.out;
}

TEST_F(CliVerify, SaveRamReadTwiceFailsOnAnUnstableCellAndPassesOtherwise)
{
    const std::string scripts = device.folder() + "/scripts";
    ASSERT_EQ(std::system(("mkdir -p '" + scripts + "'").c_str()), 0);
    writeFile(scripts + "/1.nut", kRamScript);
    const std::string sxrom =
        device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"});
    const QStringList args{"read-ram", "--verify", "--scripts", QString::fromStdString(scripts),
                           "--mapper", "1",        "--ram",     "8K"};
    const std::string sav = path("game.sav");

    ASSERT_TRUE(device.mount(sxrom, {"--unstable-reads", "0x7ffe"})) << device.error();
    CliRun run = runCli(args + QStringList{QString::fromStdString(sav)});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(
        contains(run.err, "RAM: the two reads differ in 1 bytes, from offset 0x001ffe to 0x001ffe.\n"))
        << run.err;
    EXPECT_TRUE(readFile(sav).empty());
    ASSERT_TRUE(device.unmount()) << device.error();

    ASSERT_TRUE(device.mount(sxrom)) << device.error();
    run = runCli(args + QStringList{QString::fromStdString(sav)});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(readFile(sav).size(), 8192u);
    EXPECT_TRUE(contains(run.out, "Both reads agree.")) << run.out;
}

TEST_F(CliVerify, FlashReadBackFindsTheByteThatDidNotTake)
{
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "7"}, "image.nes");
    const QStringList flash{"flash", "--verify", QString::fromStdString(image)};
    struct Case {
        std::vector<std::string> faults;
        int exitCode;
        const char* says;
    } cases[] = {
        {{}, 0, "The cartridge holds the file.\n>Success!"},
        {{"--stuck-flash-bytes", "prg:0x2345"},
         1,
         "PRG: the cartridge differs from the file in 1 bytes, from offset 0x002345 to 0x002345."},
        {{"--stuck-flash-bytes", "chr:0x10,chr:0x1fff"},
         1,
         "CHR: the cartridge differs from the file in 2 bytes, from offset 0x000010 to 0x001fff."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> options{"--board", "flash-nrom", "--erase-ms", "0"};
        options.insert(options.end(), c.faults.begin(), c.faults.end());
        ASSERT_TRUE(device.mount(nrom, options)) << device.error();
        const CliRun run = runCli(flash);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_TRUE(contains(run.out, "Reading the cartridge back to verify...\nStart dump PRG..."))
            << run.out;
        EXPECT_TRUE(contains(run.out + run.err, c.says)) << run.out << run.err;
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

// A 128 KiB image of mapper `mapper` and no CHR in which the first bytes of
// every 256-byte block differ from those of every other block and the rest
// reads as erased: the slow flash programs only what is not 0xFF, so the
// test stays quick, and a byte in a wrong bank still shows.
Bytes sparseImage(int mapper)
{
    Bytes nes = {'N', 'E', 'S', 0x1A, 8, 0, static_cast<uint8_t>((mapper & 0x0F) << 4),
                 static_cast<uint8_t>(mapper & 0xF0), 0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 0x20000; ++i)
        nes.push_back((i & 0xFF) < 6 ? static_cast<uint8_t>((i >> 8) * 5 + (i & 0xFF) * 41) : 0xFF);
    return nes;
}

// UNROM 512 and the rewritable UxROM are programmed through a device mode
// that no real Cartlink has been seen to carry out. Before the erase, the
// flash tests it on one byte (firmware with it flashes: tests/mapper/); on
// firmware without it the flash erases nothing, and the cartridge keeps
// what it held; the slow flash then programs it through plain CPU writes,
// byte for byte.
TEST_F(CliVerify, FirmwareWithoutTheBankLatchModeErasesNothingAndTheSlowFlashWritesTheBoard)
{
    const struct {
        const char* board;
        int mapper;
    } boards[] = {{"flash-unrom512", 30}, {"flash-uxrom", 2}};
    for (const auto& b : boards) {
        SCOPED_TRACE(b.board);
        const std::string mapper = std::to_string(b.mapper);
        const std::string cart =
            device.make_cart({"--mapper", mapper, "--prg", "128K", "--chr", "0", "--seed", "3"}, "old.nes");
        const std::string image = path("new.nes");
        writeFile(image, sparseImage(b.mapper));
        const QStringList dumpBack = {"dump", "--mapper", QString::fromStdString(mapper), "--prg", "128K",
                                      "--chr", "0", QString::fromStdString(path("back.nes"))};
        const std::vector<std::string> chip{"--board", b.board, "--erase-ms", "0", "--prg-flash", "39SF010A"};

        // Firmware with the mode: the flash goes on, and is read back
        // without Verify.
        if (b.mapper == 30) {
            ASSERT_TRUE(device.mount(cart, chip)) << device.error();
            const CliRun fast = runCli({"flash", QString::fromStdString(image)});
            EXPECT_EQ(fast.exitCode, 0) << fast.out << fast.err;
            EXPECT_TRUE(contains(fast.out, "The device carries out the bank latch mode: a test byte at $8000"))
                << fast.out;
            EXPECT_TRUE(contains(fast.out, "not yet confirmed on a real Cartlink: the cartridge is read back"))
                << fast.out;
            EXPECT_TRUE(contains(fast.out, "The cartridge holds the file.\n>Success!")) << fast.out;
            ASSERT_TRUE(device.unmount()) << device.error();
        }

        std::vector<std::string> without = chip;
        without.push_back("--without-bank-latch-mode");
        ASSERT_TRUE(device.mount(cart, without)) << device.error();
        CliRun run = runCli({"flash", QString::fromStdString(image)});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(contains(run.out + run.err, "This firmware does not carry out the bank latch mode"))
            << run.out << run.err;
        EXPECT_TRUE(contains(run.err, "Nothing was erased or written: the cartridge holds what it held before."))
            << run.err;
        EXPECT_FALSE(contains(run.out, "Erase PRG finish.")) << run.out;
        EXPECT_TRUE(contains(run.err, "give --slow-flash")) << run.err;
        run = runCli(dumpBack);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(romOf(readFile(path("back.nes"))) == romOf(readFile(cart))) << "the cartridge was touched";

        run = runCli({"flash", "--slow-flash", QString::fromStdString(image)});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(contains(run.out, "programmed through plain CPU writes: the cartridge is read back")) << run.out;
        EXPECT_TRUE(contains(run.out, "The cartridge holds the file.\n>Success!")) << run.out;
        run = runCli(dumpBack);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(romOf(readFile(path("back.nes"))) == romOf(readFile(image))) << "not the file, byte for byte";
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

TEST_F(CliVerify, Nes2HeaderCarriesBatteryAndRamSizesOnlyWhenAskedFor)
{
    const std::string chrRam =
        device.make_cart({"--mapper", "2", "--prg", "128K", "--chr", "0"}, "uxrom.nes");
    struct Case {
        const char* name;
        const std::string* cart;
        QStringList options;
        Bytes header;
    } cases[] = {
        {"iNES as before", &nrom, {}, {'N', 'E', 'S', 0x1A, 2, 1, 0x01, 0x00, 0, 0, 0x00, 0x00, 0, 0, 0, 0}},
        {"battery RAM",
         &nrom,
         {"--nes2", "--ram", "8K", "--battery"},
         {'N', 'E', 'S', 0x1A, 2, 1, 0x03, 0x08, 0, 0, 0x70, 0x00, 0, 0, 0, 0}},
        {"work RAM, no battery",
         &nrom,
         {"--nes2", "--ram", "2K"},
         {'N', 'E', 'S', 0x1A, 2, 1, 0x01, 0x08, 0, 0, 0x05, 0x00, 0, 0, 0, 0}},
        {"no RAM, CHR RAM",
         &chrRam,
         {"--nes2"},
         {'N', 'E', 'S', 0x1A, 8, 0, 0x20, 0x08, 0, 0, 0x00, 0x07, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(device.mount(*c.cart)) << device.error();
        const bool nrom = c.cart == &this->nrom;
        const std::string out = path("header.nes");
        QStringList args{"dump",
                         "--mapper",
                         nrom ? "0" : "2",
                         "--prg",
                         nrom ? "32K" : "128K",
                         "--chr",
                         nrom ? "8K" : "0",
                         "--mirroring",
                         nrom ? "v" : "none"};
        const CliRun run = runCli(args + c.options + QStringList{QString::fromStdString(out)});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const Bytes written = readFile(out);
        ASSERT_GE(written.size(), 16u);
        EXPECT_EQ(Bytes(written.begin(), written.begin() + 16), c.header);
        EXPECT_EQ(romOf(written), romOf(readFile(*c.cart)));
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

TEST_F(CliVerify, HeaderOptionsThatNeedEachOtherAreRefused)
{
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--ram", "8K"}, "add --nes2"},
        {{"--nes2", "--battery"}, "--battery with --nes2 needs --ram SIZE"},
        // The header holds powers of two only; any other size was rounded up.
        {{"--nes2", "--ram", "7K"}, "power of two from 128 bytes to 2M"},
        {{"--nes2", "--ram", "64"}, "power of two from 128 bytes to 2M"},
        {{"--nes2", "--ram", "4M"}, "power of two from 128 bytes to 2M"},
        {{"--dat", "/nonexistent/no.dat"}, "--dat: no such file"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(QStringList{"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K"} +
                                  c.args + QStringList{QString::fromStdString(path("x.nes"))});
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_TRUE(contains(run.err, c.says)) << run.err;
    }
    // --verify belongs to the jobs that read; a RAM write has nothing to compare.
    const CliRun write = runCli({"write-ram", "--verify", "--mapper", "1", "--ram", "8K", "x.sav"});
    EXPECT_EQ(write.exitCode, 2);
    EXPECT_TRUE(contains(write.err, "unknown option '--verify'")) << write.err;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
