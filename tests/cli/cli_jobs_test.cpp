// kestrel-cli dump, read-ram, write-ram and flash against a mounted simulated
// device: what lands in the files, byte for byte, and what the terminal and
// the exit status say.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/stream_contents.h"

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

Bytes pattern(size_t size, uint8_t seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + seed + (i >> 8));
    return bytes;
}

class CliJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        nrom = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--mirroring", "v"},
                                "nrom.nes");
        ASSERT_FALSE(nrom.empty()) << device.error();
        scripts = device.folder() + "/scripts";
        ASSERT_EQ(std::system(("mkdir -p '" + scripts + "'").c_str()), 0);
        unsetenv("KESTREL_CATALOG");
    }

    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    SimulatedDevice device;
    std::string nrom;
    std::string scripts;
};

TEST_F(CliJobs, DumpWithTheShippedScriptIsTheCartridgeByteForByte)
{
    ASSERT_TRUE(device.mount(nrom)) << device.error();
    const std::string out = path("dump.nes");
    const CliRun run = runCli({"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K", "--mirroring", "v",
                               QString::fromStdString(out)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(out), readFile(nrom));
    EXPECT_EQ(run.out.rfind("Reading data from ROM to file:\n" + out + "\n", 0), 0u) << run.out;
    // A cartridge that no row holds gets the header made from the options.
    EXPECT_NE(run.out.find("Start dump CHR...\nDump CHR finish.\nHeader: iNES 1.0, made from the mapper, "
                           "sizes and mirroring of the job.\n>Success!\n"),
              std::string::npos)
        << run.out;
    // Not a terminal: no progress bar, nothing at all on stderr.
    EXPECT_EQ(run.err, "");
}

TEST_F(CliJobs, DumpWithoutMapperTakesTheCatalogueRowOrSaysWhatToGive)
{
    ASSERT_TRUE(device.mount(nrom)) << device.error();
    const std::string out = path("known.nes");

    const CliRun unknown = runCli({"dump", QString::fromStdString(out)});
    EXPECT_EQ(unknown.exitCode, 4);
    EXPECT_NE(unknown.err.find("Can not auto detect cartridge information."), std::string::npos)
        << unknown.err;
    EXPECT_NE(unknown.err.find("--mapper N --prg SIZE --chr SIZE"), std::string::npos) << unknown.err;
    EXPECT_TRUE(readFile(out).empty());

    const std::string catalogue = path("cartridges.tsv");
    const CliRun row = runCli({"catalog", "--header", QString::fromStdString(nrom)});
    ASSERT_EQ(row.exitCode, 0) << row.err;
    writeFile(catalogue, row.out);
    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);
    const CliRun known = runCli({"dump", QString::fromStdString(out)});
    unsetenv("KESTREL_CATALOG");
    ASSERT_EQ(known.exitCode, 0) << known.out << known.err;
    EXPECT_NE(known.out.find("Description: nrom"), std::string::npos) << known.out;
    EXPECT_EQ(readFile(out), readFile(nrom)) << "mapper, sizes and vertical mirroring come from the row";
}

// A row of a mapper past 255 is kept and serves "info" and a dump without
// options; the dump's header is NES 2.0, the only one that names it. (The
// HP-898F of mapper 319 powers on in its first 32 KiB, whose last 8 KiB is
// the key of a 32 KiB image.)
TEST_F(CliJobs, RowsOfMappersPast255ServeInfoAndDumpWithoutOptions)
{
    const std::string cart =
        device.make_cart({"--mapper", "319", "--prg", "32K", "--chr", "8K"}, "hp898f.nes");
    ASSERT_FALSE(cart.empty()) << device.error();
    const std::string catalogue = path("cartridges.tsv");
    const CliRun row = runCli({"catalog", "--header", QString::fromStdString(cart)});
    ASSERT_EQ(row.exitCode, 0) << row.err;
    writeFile(catalogue, row.out);
    ASSERT_TRUE(device.mount(cart)) << device.error();
    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);
    const CliRun info = runCli({"info"});
    const std::string out = path("hp898f-dump.nes");
    const CliRun dump = runCli({"dump", QString::fromStdString(out)});
    unsetenv("KESTREL_CATALOG");
    EXPECT_EQ(info.exitCode, 0) << info.out << info.err;
    EXPECT_NE(info.out.find("Description: hp898f"), std::string::npos) << info.out;
    ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
    const Bytes original = readFile(cart);
    const Bytes dumped = readFile(out);
    ASSERT_EQ(dumped.size(), original.size());
    EXPECT_TRUE(std::equal(dumped.begin() + 16, dumped.end(), original.begin() + 16))
        << "the ROM byte for byte";
    EXPECT_EQ(dumped[7] & 0x0C, 0x08) << "NES 2.0";
    EXPECT_EQ((dumped[8] & 0x0F) << 8 | (dumped[7] & 0xF0) | dumped[6] >> 4, 319);
}

// The Aladdin Deck Enhancer's BF9096 swaps its block bits, which no read can
// tell: the dump is right only when the job names submapper 1, from
// --submapper or from the NES 2.0 header of the catalogue row; an NES 2.0
// dump records it.
TEST_F(CliJobs, SubmapperFromTheOptionOrTheCatalogueRowNamesTheBoard)
{
    const std::string aladdin =
        device.make_cart({"--mapper", "232", "--prg", "256K", "--chr", "0"}, "ade.nes");
    ASSERT_FALSE(aladdin.empty()) << device.error();
    ASSERT_TRUE(device.mount(aladdin, {"--board", "bf9096-aladdin"})) << device.error();
    const QStringList sizes = {"dump", "--mapper", "232", "--prg", "256K", "--chr", "0"};

    const std::string told = path("told.nes");
    const CliRun withOption = runCli(QStringList(sizes) << "--submapper"
                                                        << "1"
                                                        << "--nes2" << QString::fromStdString(told));
    ASSERT_EQ(withOption.exitCode, 0) << withOption.out << withOption.err;
    const Bytes dumped = readFile(told);
    EXPECT_EQ(romOf(dumped), romOf(readFile(aladdin)));
    ASSERT_GE(dumped.size(), 16u);
    EXPECT_EQ(dumped[8], 0x10) << "submapper 1 in the high nibble of byte 8";

    const std::string untold = path("untold.nes");
    ASSERT_EQ(runCli(QStringList(sizes) << QString::fromStdString(untold)).exitCode, 0);
    EXPECT_NE(romOf(readFile(untold)), romOf(readFile(aladdin)))
        << "without the submapper blocks 1 and 2 swap";

    // The catalogue's row for it, from a fresh power-on: the board then shows
    // block 0 at $C000, so the row is keyed by that block's last 8 KiB (an
    // image of this size with those bytes at its end gives such a row), and
    // its header is NES 2.0 with submapper 1 (byte 7 bit 3, byte 8 = 0x10).
    ASSERT_TRUE(device.unmount()) << device.error();
    ASSERT_TRUE(device.mount(aladdin, {"--board", "bf9096-aladdin"})) << device.error();
    Bytes keyed = readFile(aladdin);
    std::copy(keyed.begin() + 16 + 0xE000, keyed.begin() + 16 + 0x10000, keyed.end() - 0x2000);
    const std::string keyedPath = path("keyed.nes");
    writeFile(keyedPath, keyed);
    const CliRun row = runCli({"catalog", "--header", QString::fromStdString(keyedPath)});
    ASSERT_EQ(row.exitCode, 0) << row.err;
    Bytes nes2 = readFile(aladdin);
    nes2[7] |= 0x08;
    nes2[8] = 0x10;
    std::string hex;
    for (int i = 0; i < 16; ++i)
        hex += QString::asprintf("%02X", nes2[i]).toStdString();
    std::string text = row.out;
    ASSERT_EQ(text.substr(text.size() - 2), "\t\n") << "the row ends with an empty header";
    text.insert(text.size() - 1, hex);
    const std::string catalogue = path("cartridges.tsv");
    writeFile(catalogue, text);
    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);
    const std::string fromRow = path("row.nes");
    const CliRun known = runCli({"dump", QString::fromStdString(fromRow)});
    unsetenv("KESTREL_CATALOG");
    ASSERT_EQ(known.exitCode, 0) << known.out << known.err;
    EXPECT_EQ(romOf(readFile(fromRow)), romOf(readFile(aladdin)));
}

TEST_F(CliJobs, WrongUsageIsRefusedBeforeTheDeviceHearsAnything)
{
    ASSERT_TRUE(device.mount(nrom)) << device.error();
    const int64_t batches = device.stat("batches");
    struct Case {
        QStringList args;
        const char* says;
    };
    const Case cases[] = {
        {{"dump"}, "no file given"},
        {{"dump", "--mapper", "0", "x.nes"}, "--mapper needs --prg and --chr"},
        {{"dump", "--mapper", "4096", "--prg", "32K", "--chr", "8K", "x.nes"}, "0 to 4095"},
        {{"dump", "--mapper", "0", "--prg", "24K", "--chr", "8K", "x.nes"}, "multiple of 16K"},
        {{"dump", "--mapper", "0", "--prg", "32K", "--chr", "4K", "x.nes"}, "multiple of 8K"},
        {{"dump", "--mapper", "0", "--prg", "lots", "--chr", "8K", "x.nes"}, "--prg takes a size"},
        {{"dump", "--mirroring", "diagonal", "x.nes"}, "h, v, 4 or none"},
        {{"dump", "--frobnicate", "x.nes"}, "unknown option '--frobnicate'"},
        {{"dump", "a.nes", "b.nes"}, "one file only"},
        {{"dump", "--scripts", "/no/such/folder", "x.nes"}, "no such folder"},
        {{"write-ram", "--mapper", "1", "--ram", "1K", "x.sav"}, "from 8K to 1M"},
        {{"read-ram", "--mapper", "1", "--ram", "8K", "--prg", "32K", "x.sav"}, "unknown option '--prg'"},
        {{"flash", "--chr", "8K", "x.nes"}, "unknown option '--chr'"},
        {{"flash", "--mapper", "0", "x.nes"}, "unknown option '--mapper'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: kestrel-cli"), std::string::npos) << run.err;
    }
    EXPECT_EQ(device.stat("batches"), batches);
}

TEST_F(CliJobs, FailedJobsExitWithOneAndSayWhy)
{
    struct Case {
        const char* name;
        QStringList args;
        const char* says;
    };
    const std::string missing = path("missing.sav");
    const std::string raw = path("raw.bin");
    writeFile(raw, Bytes(40960, 0x4E));
    const std::string mapper256 =
        device.make_cart({"--mapper", "256", "--prg", "32K", "--chr", "8K"}, "mapper256.nes");
    const Case cases[] = {
        {"no script",
         {"dump", "--mapper", "200", "--prg", "32K", "--chr", "8K", "x.nes"},
         "Not exists script file :\n"},
        {"no save file",
         {"write-ram", "--scripts", QString::fromStdString(scripts), "--mapper", "1", "--ram", "8K",
          QString::fromStdString(missing)},
         "Opem File error."},
        {"flash file that is not iNES",
         {"flash", QString::fromStdString(path("scripts"))},
         "scripts: a folder"},
        {"flash file without a header",
         {"flash", QString::fromStdString(raw)},
         "raw.bin is not an iNES image (no \"NES\\x1A\" header), so its PRG and CHR sizes are unknown"},
        // Bits 8-11 of the mapper are in byte 8 of an NES 2.0 header.
        {"flash of mapper 256 does not run 0.nut",
         {"flash", "--scripts", QString::fromStdString(scripts), QString::fromStdString(mapper256)},
         "Not exists script file :\n"},
    };
    writeFile(scripts + "/1.nut", kRamScript);
    writeFile(scripts + "/0.nut", "function cpu_erase(d, a, b) {}");
    const std::string sxrom =
        device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"});
    ASSERT_TRUE(device.mount(sxrom)) << device.error();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const CliRun run = runCli(cases[i].args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE((run.out + run.err).find(cases[i].says), std::string::npos) << run.out << run.err;
    }
}

// A script that fails during the job says so in one line with the reason;
// its call stack only with --verbose.
TEST_F(CliJobs, AFailingScriptIsOneLineAndItsStackComesWithVerbose)
{
    writeFile(scripts + "/0.nut", "function bank(n) { throw \"no bank \" + n; }\n"
                                  "function cpu_dump(d, prg, unused) { bank(3); }\n");
    ASSERT_TRUE(device.mount(nrom)) << device.error();
    const QStringList dump = {
        "dump", "--scripts", QString::fromStdString(scripts), "--mapper", "0", "--prg", "32K", "--chr", "0"};
    const CliRun quiet = runCli(dump + QStringList{QString::fromStdString(path("quiet.nes"))});
    EXPECT_EQ(quiet.exitCode, 1);
    const std::string quietAll = quiet.out + quiet.err;
    EXPECT_NE(quietAll.find("The mapper script failed: no bank 3\n"), std::string::npos) << quietAll;
    EXPECT_EQ(quietAll.find("CALLSTACK"), std::string::npos) << quietAll;
    EXPECT_EQ(quietAll.find("LOCALS"), std::string::npos) << quietAll;

    const CliRun verbose =
        runCli(dump + QStringList{"--verbose", QString::fromStdString(path("verbose.nes"))});
    EXPECT_EQ(verbose.exitCode, 1);
    const std::string all = verbose.out + verbose.err;
    const size_t line = all.find("The mapper script failed: no bank 3\n");
    ASSERT_NE(line, std::string::npos) << all;
    EXPECT_NE(all.find("CALLSTACK", line), std::string::npos) << "the stack follows the line: " << all;
    EXPECT_NE(all.find("bank", all.find("CALLSTACK")), std::string::npos) << all;
}

// A dump onto a full disk says why it failed, not only that it did, and
// leaves nothing behind there. The disk is a small tmpfs of a mount
// namespace of the program's own.
TEST_F(CliJobs, FullDiskIsNamedAsTheReason)
{
    const QStringList unshare = ownMountNamespace();
    if (unshare.isEmpty())
        GTEST_SKIP() << "needs a mount namespace of its own (root, or user namespaces)";
    ASSERT_TRUE(device.mount(nrom)) << device.error();
    const std::string disk = path("disk");
    ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
    const CliRun run = runShell(
        unshare,
        "d=$1; mount -t tmpfs -o size=16k none \"$d\" || exit 99; shift; \"$@\"; s=$?; ls -A \"$d\"; exit $s",
        {QString::fromStdString(disk), KESTREL_CLI, "dump", "--mapper", "0", "--prg", "32K", "--chr", "8K",
         QString::fromStdString(disk + "/dump.nes")});
    if (run.exitCode == 99)
        GTEST_SKIP() << "the namespace's mount failed: " << run.err;
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("Save file error.\n" + disk +
                           "/dump.nes could not be written: No space left on device\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("dump.nes.kestrel-"), std::string::npos)
        << "a temporary file was left: " << run.out;
}

TEST_F(CliJobs, SaveRamReadWriteAndReadBackThroughAScriptFolder)
{
    writeFile(scripts + "/1.nut", kRamScript);
    const std::string sxrom =
        device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"});
    const std::string sav = path("game.sav");
    const Bytes before = pattern(8192, 1);
    writeFile(sav, before);
    ASSERT_TRUE(device.mount(sxrom, {"--sav", sav})) << device.error();
    const QString folder = QString::fromStdString(scripts);

    const std::string first = path("first.sav");
    CliRun run = runCli(
        {"read-ram", "--scripts", folder, "--mapper", "1", "--ram", "8K", QString::fromStdString(first)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(first), before);
    EXPECT_NE(run.out.find("Reading save to file:\n" + first), std::string::npos) << run.out;

    const std::string next = path("next.sav");
    const Bytes after = pattern(8192, 99);
    writeFile(next, after);
    run = runCli(
        {"write-ram", "--scripts", folder, "--mapper", "1", "--ram", "8K", QString::fromStdString(next)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Start write SRAM...\nSRAM write finish.\n>Success!"), std::string::npos)
        << run.out;

    const std::string back = path("back.sav");
    run = runCli(
        {"read-ram", "--scripts", folder, "--mapper", "1", "--ram", "8K", QString::fromStdString(back)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(back), after);

    ASSERT_TRUE(device.unmount()) << device.error();
    EXPECT_EQ(readFile(sav), after) << "the simulator's battery RAM holds what was written";
}

TEST_F(CliJobs, FlashTakesTheMapperFromTheFileAndDumpsBackIdentical)
{
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "7"}, "image.nes");
    ASSERT_TRUE(device.mount(nrom, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    CliRun run = runCli({"flash", QString::fromStdString(image)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Writing rom to cartridge from file:\n" + image), std::string::npos) << run.out;

    const std::string back = path("back.nes");
    run = runCli({"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K", QString::fromStdString(back)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(romOf(readFile(back)), romOf(readFile(image)));
}

// A chip that does not identify itself: refused before the erase with the
// way out named, flashed with --force.
TEST_F(CliJobs, FlashOfAnUnknownChipNeedsForce)
{
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "16K", "--chr", "8K", "--seed", "7"}, "image.nes");
    ASSERT_TRUE(device.mount(nrom, {"--board", "flash-nrom", "--erase-ms", "0", "--prg-flash", "128"}))
        << device.error();
    CliRun run = runCli({"flash", QString::fromStdString(image)});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("give --force to flash it all the same"), std::string::npos) << run.err;
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 0);

    run = runCli({"flash", "--force", QString::fromStdString(image)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("The cartridge holds the file."), std::string::npos)
        << "read back without --verify";
    EXPECT_EQ(run.err.find("--force"), std::string::npos) << run.err;
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 32768) << "the 16 KiB image twice";
}

TEST_F(CliJobs, ScriptsListsEachScriptWithItsJobsAndBoards)
{
    const CliRun shipped = runCli({"scripts"});
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("\n4       dump, save RAM, flash  MMC3 boards: TxROM"), std::string::npos)
        << shipped.out;
    // Within 80 columns; --long gives the whole description.
    std::istringstream lines(shipped.out.substr(shipped.out.find('\n') + 1));
    for (std::string entry; std::getline(lines, entry);)
        EXPECT_LE(QString::fromStdString(entry).size(), 80) << entry;
    const CliRun full = runCli({"scripts", "--long"});
    ASSERT_EQ(full.exitCode, 0) << full.err;
    EXPECT_NE(full.out.find("\n4       dump, save RAM, flash  MMC3 boards (iNES mapper 4): TxROM"),
              std::string::npos)
        << full.out;

    writeFile(scripts + "/7.nut", "function cpu_dump(d, a, b) {}\n");
    writeFile(scripts + "/12.nut",
              "// Board twelve: one\n// latch.\n//\n// Details.\nfunction ram_dump(d, a, b) {}\n");
    writeFile(scripts + "/notes.nut", "// not a mapper script\n");
    const CliRun own = runCli({"scripts", "--scripts", QString::fromStdString(scripts)});
    ASSERT_EQ(own.exitCode, 0) << own.err;
    const std::string listing = own.out.substr(own.out.find('\n') + 1);
    EXPECT_EQ(listing, "mapper  jobs                   boards\n"
                       "7       dump                   (the script names no boards)\n"
                       "12      save RAM               Board twelve: one latch.\n");

    const std::string empty = path("empty");
    ASSERT_EQ(std::system(("mkdir -p '" + empty + "'").c_str()), 0);
    const CliRun none = runCli({"scripts", "--scripts", QString::fromStdString(empty)});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no mapper scripts"), std::string::npos) << none.err;
}

// A script whose entry points live in the library files it includes lists
// the jobs they give it: the shipped library's, and none for a file that
// cannot be included (the job would say why).
TEST_F(CliJobs, ScriptsCountTheEntryPointsOfIncludedFiles)
{
    writeFile(scripts + "/23.nut", "// My VRC4.\nconst BOARD = \"mine\";\ninclude(\"lib/vrc2_vrc4.nut\");\n");
    writeFile(scripts + "/24.nut", "// Missing.\ninclude(\"lib/no_such_file.nut\");\n");
    const CliRun own = runCli({"scripts", "--scripts", QString::fromStdString(scripts)});
    ASSERT_EQ(own.exitCode, 0) << own.err;
    EXPECT_EQ(own.out.substr(own.out.find('\n') + 1), "mapper  jobs                   boards\n"
                                                      "23      dump, save RAM         My VRC4.\n"
                                                      "24                             Missing.\n");
}

// The example of the script authors' page, as the page shows it.
std::string documentedExample()
{
    std::ifstream in(KESTREL_DOCS_DIR "/mapper-scripts.md");
    const std::string page = kestrel_test::stream_contents<std::string>(in);
    const std::string open = "```squirrel\n";
    const size_t start = page.find(open);
    const size_t end = page.find("```", start + open.size());
    if (start == std::string::npos || end == std::string::npos)
        return {};
    return page.substr(start + open.size(), end - start - open.size());
}

// The page's example of include(): the squirrel block after its heading.
std::string includeExample()
{
    std::ifstream in(KESTREL_DOCS_DIR "/mapper-scripts.md");
    const std::string page = kestrel_test::stream_contents<std::string>(in);
    const std::string open = "```squirrel\n";
    const size_t start = page.find(open, page.find("## Sharing code: include"));
    const size_t end = page.find("```", start + open.size());
    if (start == std::string::npos || end == std::string::npos)
        return {};
    return page.substr(start + open.size(), end - start - open.size());
}

// A user's folder with no lib/ of its own takes the shipped library.
TEST(ScriptAuthorsPage, IncludeExampleDumpsCnromFromTheShippedLibrary)
{
    SimulatedDevice device;
    const std::string example = includeExample();
    ASSERT_NE(example.find("include(\"lib/"), std::string::npos) << "no include example on the page";
    const std::string scripts = device.folder() + "/myscripts";
    ASSERT_EQ(std::system(("mkdir -p '" + scripts + "'").c_str()), 0);
    writeFile(scripts + "/3.nut", example);

    const std::string cart = device.make_cart({"--mapper", "3", "--prg", "32K", "--chr", "32K"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const std::string out = device.folder() + "/out.nes";
    const QStringList dump = {"dump", "--scripts", QString::fromStdString(scripts), "--mapper", "3"};
    const CliRun run = runCli(dump + QStringList{"--prg", "32K", "--chr", "32K", QString::fromStdString(out)});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readFile(out), readFile(cart));
    // Its SIZES came through the library's sizes() too.
    const CliRun refused = runCli(dump + QStringList{"--prg", "32K", "--chr", "64K", QString::fromStdString(out)});
    EXPECT_EQ(refused.exitCode, 2) << refused.out << refused.err;
    ASSERT_TRUE(device.unmount()) << device.error();
}

TEST(ScriptAuthorsPage, ExampleDumpsBothNromSizesByteForByte)
{
    SimulatedDevice device;
    const std::string example = documentedExample();
    ASSERT_FALSE(example.empty()) << "no squirrel block on the page";
    const std::string scripts = device.folder() + "/myscripts";
    ASSERT_EQ(std::system(("mkdir -p '" + scripts + "'").c_str()), 0);
    writeFile(scripts + "/0.nut", example);

    for (const char* prg : {"16K", "32K"}) {
        SCOPED_TRACE(prg);
        const std::string cart = device.make_cart({"--mapper", "0", "--prg", prg, "--chr", "8K"});
        ASSERT_TRUE(device.mount(cart)) << device.error();
        const std::string out = device.folder() + "/out.nes";
        const CliRun run = runCli({"dump", "--scripts", QString::fromStdString(scripts), "--mapper", "0",
                                   "--prg", prg, "--chr", "8K", QString::fromStdString(out)});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(readFile(out), readFile(cart));
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
