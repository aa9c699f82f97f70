// MMC5 (mapper 5): every PRG size with a middling CHR, every CHR size with a
// middling PRG, each RAM configuration by its board name, and a real ExROM
// image with CHR RAM.
#include <gtest/gtest.h>

#include <string>

#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {
namespace {

const DumpCase kMmc5Dumps[] = {
    {5, 16, 8},           {5, 32, 16},
    {5, 64, 32},          {5, 128, 64},
    {5, 256, 128},        {5, 512, 256},
    {5, 1024, 8},         {5, 128, 512},
    {5, 64, 1024},        {5, 256, 0},
    {5, 32, 8, "elrom"},  {5, 128, 0, "etrom"},
    {5, 64, 16, "ewrom"}, {5, 128, 32, "exrom64k"},
};

KESTREL_MAPPER_DUMPS(Mmc5, kMmc5Dumps);

// Each RAM configuration: a script that reads the wrong banks reads one chip
// twice or a bank of the empty socket, which shows against the .sav.
const RamCase kMmc5Ram[] = {
    {5, "", 8, false},
    {5, "etrom", 16, false, 128, 0},
    {5, "ewrom", 32, false},
    {5, "exrom64k", 64, false, 256, 0},
};

KESTREL_MAPPER_RAM(Mmc5, kMmc5Ram);

// A real ExROM image (16 KiB PRG, CHR RAM), dumped twice on one mount.
TEST(Mmc5RealRom, AudioTestDumpsByteForByte)
{
    const std::string rom = test_rom("nes-audio-tests/db_mmc5.nes");
    if (rom.empty())
        GTEST_SKIP() << "no nes-audio-tests/db_mmc5.nes under " << KESTREL_TEST_ROMS;
    kestrel_test::SimulatedDevice device;
    ASSERT_TRUE(device.mount(rom)) << device.error();
    const Bytes nes = read_file(rom);
    const Bytes expected = rom_data(nes);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("dump " + std::to_string(run));
        const std::string out = device.folder() + "/dump" + std::to_string(run) + ".nes";
        const JobResult result = run_job({JobKind::DumpRom, 5, out, prg_bytes(nes), chr_bytes(nes)});
        ASSERT_TRUE(result.ok) << result.log;
        EXPECT_TRUE(rom_data(read_file(out)) == expected) << "the dump differs from the image";
    }
}

// Sizes no ExROM board has fail with the sizes it can.
TEST(Mmc5Sizes, ASizeTheBoardCannotHaveFailsAndSaysWhy)
{
    struct Case {
        int prg, chr, ram;
        JobKind kind;
        const char* says;
    };
    const Case cases[] = {
        {0x200000, 0x2000, 0, JobKind::DumpRom, "512 KiB, 1 MiB; 2 MiB"},
        {0x20000, 0x200000, 0, JobKind::DumpRom, "512 KiB, 1 MiB; 2 MiB"},
        {0x20000, 0x6000, 0, JobKind::DumpRom, "8 KiB, 16 KiB"},
        {0x20000, 0, 0x3000, JobKind::ReadRam, "8 KiB, 16 KiB, 32 KiB, 64 KiB"},
    };
    kestrel_test::SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "5", "--prg", "128K", "--chr", "8K", "--battery"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.prg) + "/" + std::to_string(c.chr) + "/" + std::to_string(c.ram));
        const JobResult result = run_job({c.kind, 5, device.folder() + "/out", c.prg, c.chr, c.ram});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.log.find(c.says), std::string::npos) << result.log;
    }
}

}  // namespace
}  // namespace mapper_test
