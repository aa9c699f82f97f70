// Flash jobs on the simulator's rewritable boards, dumped back with the same
// script. Each board is mounted holding a different cartridge first, so only
// a flash that really erased and programmed both chips can pass. An image
// smaller than a chip must come back repeated to the chip's end, as a ROM of
// that size appears on the board, so that the fixed banks and the reset
// vector are the game's.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {
namespace {

struct FlashCase {
    const char* name;
    const char* board;
    int mapper;
    const char* prg;       // synthetic image sizes, or
    const char* chr;       //
    const char* real_rom;  // a real image under the test ROM folder
    const char* prg_chip;  // the simulator's chips (nullptr: the board's own)
    const char* chr_chip;
    int prg_fill;  // what the board reaches of its chips
    int chr_fill;
};

// `area` repeated to `fill` bytes.
Bytes repeated(const Bytes& area, int fill)
{
    Bytes out;
    while (!area.empty() && static_cast<int>(out.size()) < fill)
        out.insert(out.end(), area.begin(), area.end());
    return out;
}

Bytes slice(const Bytes& bytes, size_t from, size_t length)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
}

class Flash : public ::testing::TestWithParam<FlashCase> {};

TEST_P(Flash, FillsTheChipsAsTheConsoleSeesThem)
{
    const FlashCase c = GetParam();
    kestrel_test::SimulatedDevice device;
    const std::string mapper = std::to_string(c.mapper);
    std::string image;
    if (c.real_rom) {
        image = test_rom(c.real_rom);
        if (image.empty())
            GTEST_SKIP() << "no " << c.real_rom << " under " << KESTREL_TEST_ROMS;
    } else {
        image = device.make_cart({"--mapper", mapper, "--prg", c.prg, "--chr", c.chr, "--seed", "5"},
                                 "image.nes");
    }
    // What the board holds before the job: a cartridge of the chips' full
    // size with other contents.
    const std::string before = device.make_cart({"--mapper", mapper, "--prg", std::to_string(c.prg_fill / 1024) + "K",
                                                 "--chr", std::to_string(c.chr_fill / 1024) + "K", "--seed", "9"},
                                                "before.nes");
    ASSERT_FALSE(image.empty() || before.empty()) << device.error();
    std::vector<std::string> options{"--board", c.board, "--erase-ms", "0"};
    if (c.prg_chip)
        options.insert(options.end(), {"--prg-flash", c.prg_chip});
    if (c.chr_chip)
        options.insert(options.end(), {"--chr-flash", c.chr_chip});
    ASSERT_TRUE(device.mount(before, options)) << device.error();

    const Bytes nes = read_file(image);
    const size_t prg = static_cast<size_t>(prg_bytes(nes));
    const size_t chr = static_cast<size_t>(chr_bytes(nes));
    const int chr_fill = chr == 0 ? 0 : c.chr_fill;  // CHR RAM: nothing to flash
    Job flash{JobKind::FlashRom, c.mapper, image};
    flash.verify = true;
    const JobResult flashed = run_job(flash);
    ASSERT_TRUE(flashed.ok) << flashed.log;
    EXPECT_NE(flashed.log.find("The cartridge holds the file."), std::string::npos) << flashed.log;
    // The boards flashed through the bank latch mode program one byte more
    // before the erase, the test of that mode.
    const bool latchMode = c.mapper == 2 || c.mapper == 30;
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), c.prg_fill + (latchMode ? 1 : 0))
        << "the PRG chip filled once";
    EXPECT_EQ(device.stat("flash_bytes_programmed/chr"), chr_fill) << "the CHR chip filled once";

    // Dumped as the console sees the chips: every bank the board can select.
    const std::string out = device.folder() + "/back.nes";
    const JobResult dump = run_job({JobKind::DumpRom, c.mapper, out, c.prg_fill, chr_fill});
    ASSERT_TRUE(dump.ok) << dump.log;
    const Bytes back = read_file(out);
    ASSERT_EQ(back.size(), 16u + c.prg_fill + chr_fill);
    EXPECT_TRUE(slice(back, 16, c.prg_fill) == repeated(slice(nes, 16, prg), c.prg_fill))
        << "PRG is not the image repeated to the chip's end";
    EXPECT_TRUE(slice(back, 16 + c.prg_fill, chr_fill) == repeated(slice(nes, 16 + prg, chr), chr_fill))
        << "CHR is not the image repeated to the chip's end";
    // The CPU's reset vector, in the last bank of the chip, is the game's.
    EXPECT_TRUE(slice(back, 16 + c.prg_fill - 6, 6) == slice(nes, 16 + prg - 6, 6));
}

const FlashCase kFlashCases[] = {
    {"nrom_32k", "flash-nrom", 0, "32K", "8K", nullptr, nullptr, nullptr, 0x8000, 0x2000},
    {"nrom_16k", "flash-nrom", 0, "16K", "8K", nullptr, nullptr, nullptr, 0x8000, 0x2000},
    {"nrom_falling", "flash-nrom", 0, nullptr, nullptr, "homebrew/falling.nes", nullptr, nullptr, 0x8000, 0x2000},
    {"nrom_vaus_test", "flash-nrom", 0, nullptr, nullptr, "nes-test-roms/vaus-test.nes", nullptr, nullptr, 0x8000,
     0x2000},
    // 4 KiB more in the file than its header declares: only the declared
    // image is flashed.
    {"nrom_nes15", "flash-nrom", 0, nullptr, nullptr, "nes-test-roms/nes15-NTSC.nes", nullptr, nullptr, 0x8000,
     0x2000},
    {"txrom_full", "flash-txrom", 4, "512K", "256K", nullptr, nullptr, nullptr, 0x80000, 0x40000},
    // Every smaller size on 128 KiB chips, whose MMC3 banks wrap at 128 KiB.
    {"txrom_128k_chips_32k", "flash-txrom", 4, "32K", "8K", nullptr, "39SF010A", "39SF010A", 0x20000, 0x20000},
    {"txrom_128k_chips_64k", "flash-txrom", 4, "64K", "16K", nullptr, "39SF010A", "29F010", 0x20000, 0x20000},
    {"txrom_128k_chips_128k", "flash-txrom", 4, "128K", "32K", nullptr, "29F010", "39SF010A", 0x20000, 0x20000},
    {"txrom_256k_chip_64k_chr", "flash-txrom", 4, "256K", "64K", nullptr, "39SF020A", nullptr, 0x40000, 0x40000},
    {"txrom_hello_mmc3", "flash-txrom", 4, nullptr, nullptr, "homebrew/hello_mmc3.nes", "39SF010A", "39SF010A",
     0x20000, 0x20000},
    // The boards with CHR RAM and 16 KiB or 32 KiB banks: their banking
    // does not change with the size, so a full image, a small one on the
    // full chip, and a small chip.
    {"unrom512_full", "flash-unrom512", 30, "512K", "0K", nullptr, nullptr, nullptr, 0x80000, 0},
    {"unrom512_64k", "flash-unrom512", 30, "64K", "0K", nullptr, nullptr, nullptr, 0x80000, 0},
    {"unrom512_256k_chip_32k", "flash-unrom512", 30, "32K", "0K", nullptr, "39SF020A", nullptr, 0x40000, 0},
    {"uxrom_128k", "flash-uxrom", 2, "128K", "0K", nullptr, nullptr, nullptr, 0x80000, 0},
    {"uxrom_128k_chip_32k", "flash-uxrom", 2, "32K", "0K", nullptr, "39SF010A", nullptr, 0x20000, 0},
    // The smallest image: repeated to the chip's end like any other size.
    {"uxrom_128k_chip_16k", "flash-uxrom", 2, "16K", "0K", nullptr, "39SF010A", nullptr, 0x20000, 0},
    {"unrom512_128k_chip_16k", "flash-unrom512", 30, "16K", "0K", nullptr, "39SF010A", nullptr, 0x20000, 0},
    {"sxrom_128k_chip_16k", "flash-sxrom", 1, "16K", "0K", nullptr, "29F010", nullptr, 0x20000, 0},
    {"txrom_128k_chips_16k", "flash-txrom", 4, "16K", "8K", nullptr, "39SF010A", "39SF010A", 0x20000, 0x20000},
    // SUROM's two 256 KiB halves: a 512 KiB game, and a 128 KiB one that
    // must fill both.
    {"sxrom_full", "flash-sxrom", 1, "512K", "0K", nullptr, nullptr, nullptr, 0x80000, 0},
    {"sxrom_128k", "flash-sxrom", 1, "128K", "0K", nullptr, nullptr, nullptr, 0x80000, 0},
    {"sxrom_128k_chip_32k", "flash-sxrom", 1, "32K", "0K", nullptr, "29F010", nullptr, 0x20000, 0},
};

INSTANTIATE_TEST_SUITE_P(RewritableBoards, Flash, ::testing::ValuesIn(kFlashCases),
                         [](const ::testing::TestParamInfo<FlashCase>& info) { return info.param.name; });
const ProvenCases kFlashProven(Proven::Flash, kFlashCases);

// Before any erase: a chip that cannot hold the image, or one that does not
// identify itself, stops the flash with the cartridge as it was, unless the
// user confirmed the unknown chip.
struct CheckCase {
    const char* name;
    const char* board;
    int mapper;
    const char* prg;
    const char* chr;
    std::vector<std::string> chips;  // simulator options
    bool confirmed;
    bool flashes;
    const char* says;
};

class ChipCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ChipCheck, RefusesBeforeTheEraseOrFlashesWhenConfirmed)
{
    const CheckCase c = GetParam();
    kestrel_test::SimulatedDevice device;
    const std::string mapper = std::to_string(c.mapper);
    const std::string image =
        device.make_cart({"--mapper", mapper, "--prg", c.prg, "--chr", c.chr, "--seed", "5"}, "image.nes");
    const bool txrom = std::string(c.board) == "flash-txrom";
    const bool chr_ram = std::string(c.board) != "flash-nrom" && !txrom;
    const std::string before = device.make_cart({"--mapper", mapper, "--prg", txrom ? "128K" : "32K", "--chr",
                                                 txrom ? "128K" : (chr_ram ? "0K" : "8K"), "--seed", "9"},
                                                "before.nes");
    ASSERT_FALSE(image.empty() || before.empty()) << device.error();
    std::vector<std::string> options{"--board", c.board, "--erase-ms", "0"};
    options.insert(options.end(), c.chips.begin(), c.chips.end());
    ASSERT_TRUE(device.mount(before, options)) << device.error();

    Job flash{JobKind::FlashRom, c.mapper, image};
    // A confirmed unknown chip is read back even when Verify is off.
    flash.verify = !c.confirmed;
    flash.flash_unknown_chip = c.confirmed;
    const JobResult flashed = run_job(flash);
    EXPECT_EQ(flashed.ok, c.flashes) << flashed.log;
    EXPECT_NE(flashed.log.find(c.says), std::string::npos) << flashed.log;
    if (c.flashes) {
        EXPECT_NE(flashed.log.find("The cartridge holds the file."), std::string::npos) << flashed.log;
        return;
    }
    EXPECT_NE(flashed.log.find("Nothing was erased or written: the cartridge holds what it held before."),
              std::string::npos)
        << flashed.log;
    EXPECT_EQ(flashed.log.find("Start flash"), std::string::npos) << flashed.log;
    EXPECT_EQ(flashed.log.find("The mapper script failed"), std::string::npos) << flashed.log;
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 0);
    const Bytes held = read_file(before);
    const std::string out = device.folder() + "/back.nes";
    const JobResult dump = run_job({JobKind::DumpRom, c.mapper, out, prg_bytes(held), chr_bytes(held)});
    ASSERT_TRUE(dump.ok) << dump.log;
    EXPECT_TRUE(rom_data(read_file(out)) == rom_data(held)) << "the cartridge was touched";
}

const CheckCase kCheckCases[] = {
    {"prg_larger_than_chip", "flash-txrom", 4, "256K", "8K", {"--prg-flash", "39SF010A", "--chr-flash", "39SF010A"},
     false, false, "The file's PRG is 256 KiB, more than the 128 KiB of the chip"},
    // The CHR chip is checked in the same step, before the PRG erase.
    {"chr_larger_than_chip", "flash-txrom", 4, "128K", "256K", {"--prg-flash", "39SF010A", "--chr-flash", "39SF010A"},
     false, false, "The file's CHR is 256 KiB, more than the 128 KiB of the chip"},
    {"silent_chip", "flash-nrom", 0, "32K", "8K", {"--prg-flash", "128"}, false, false,
     "PRG flash chip: unknown. It answered maker 0x"},
    {"unknown_codes", "flash-nrom", 0, "16K", "8K", {"--chr-flash", "128:12:34"}, false, false,
     "CHR flash chip: unknown. It answered maker 0x12, device 0x34"},
    {"silent_chip_confirmed", "flash-nrom", 0, "16K", "8K", {"--prg-flash", "128"}, true, true,
     "Flashing it as the board's 32 KiB, as confirmed."},
    {"unrom512_prg_larger_than_chip", "flash-unrom512", 30, "512K", "0K", {"--prg-flash", "39SF020A"}, false,
     false, "The file's PRG is 512 KiB, more than the 256 KiB of the chip"},
    // Boards whose CHR is RAM have nowhere to keep a file's CHR.
    {"chr_on_a_chr_ram_board", "flash-uxrom", 2, "128K", "8K", {}, false, false,
     "The file has 8 KiB of CHR, but the mapper script flashes no CHR"},
    {"sxrom_silent_chip", "flash-sxrom", 1, "128K", "0K", {"--prg-flash", "512"}, false, false,
     "PRG flash chip: unknown. It answered maker 0x"},
    {"known_chip_named", "flash-txrom", 4, "128K", "128K", {"--prg-flash", "29F010", "--chr-flash", "39SF010A"},
     false, true, "PRG flash chip: 29F010, 128 KiB (maker 0x01, device 0x20)."},
};

INSTANTIATE_TEST_SUITE_P(RewritableBoards, ChipCheck, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// The flash script that docs/mapper-scripts.md gives as its example of the
// chip check, run as it stands: a 16 KiB game comes back twice.
std::string docs_flash_example()
{
    std::ifstream in(KESTREL_SOURCE_DIR "/docs/mapper-scripts.md");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t section = text.find("## Knowing the chip and filling it");
    const size_t open = text.find("```squirrel\n", section);
    const size_t close = text.find("```", open + 12);
    if (section == std::string::npos || open == std::string::npos || close == std::string::npos)
        return "";
    return text.substr(open + 12, close - open - 12);
}

TEST(FlashDocsExample, FillsTheNromChipsAndVerifies)
{
    const std::string script = docs_flash_example();
    ASSERT_FALSE(script.empty()) << "no example under the chip check's heading";
    kestrel_test::SimulatedDevice device;
    const std::string folder = device.folder() + "/scripts";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::ofstream(folder + "/0.nut") << script;
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "16K", "--chr", "8K", "--seed", "5"});
    const std::string before =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "9"}, "before.nes");
    ASSERT_TRUE(device.mount(before, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();

    Job flash{JobKind::FlashRom, 0, image};
    flash.verify = true;
    flash.script_dir = folder;
    const JobResult flashed = run_job(flash);
    ASSERT_TRUE(flashed.ok) << flashed.log;
    EXPECT_NE(flashed.log.find("PRG flash chip: 39SF010A, 128 KiB"), std::string::npos) << flashed.log;
    const std::string out = device.folder() + "/back.nes";
    ASSERT_TRUE(run_job({JobKind::DumpRom, 0, out, 0x8000, 0x2000}).ok);
    const Bytes nes = read_file(image);
    const Bytes back = read_file(out);
    EXPECT_TRUE(slice(back, 16, 0x8000) == repeated(slice(nes, 16, 0x4000), 0x8000));
    EXPECT_TRUE(slice(back, 16 + 0x8000, 0x2000) == slice(nes, 16 + 0x4000, 0x2000));
}

}  // namespace
}  // namespace mapper_test
