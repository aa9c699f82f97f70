// Dumps with every shipped script, compared byte for byte with the
// cartridge in the simulator: synthetic cartridges (every 256-byte block
// different, so a bank in the wrong place shows) in every size each board
// allows, or a representative spread for the large ones, and the real ROM
// images whose board the simulator has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {

std::set<int>& proven(Proven what)
{
    static std::set<int> numbers[3];
    return numbers[static_cast<int>(what)];
}

std::string dump_case_name(const ::testing::TestParamInfo<DumpCase>& info)
{
    std::string name = "mapper" + std::to_string(info.param.mapper) + "_prg" +
                       std::to_string(info.param.prg_kib) + "k_chr" + std::to_string(info.param.chr_kib) +
                       "k";
    for (const char* b = info.param.board; *b; ++b)
        name += isalnum(static_cast<unsigned char>(*b)) ? *b : '_';
    if (info.param.submapper != 0)
        name += "_sub" + std::to_string(info.param.submapper);
    return name;
}

namespace {

std::string kib(int size)
{
    return std::to_string(size) + "K";
}

// The mapper number a dump's header gives: bits 8-11 from byte 8 when the
// header is NES 2.0, the only layout that can hold numbers past 255.
int header_mapper(const Bytes& nes)
{
    const bool nes2 = (nes[7] & 0x0C) == 0x08;
    return (nes2 ? (nes[8] & 0x0F) << 8 : 0) | (nes[7] & 0xF0) | (nes[6] >> 4);
}

// Dumps the mounted cartridge twice: the second run starts from the
// registers the first one left, as a real cartridge that stays powered
// between jobs does, so a script that counts on power-on state fails it.
void expect_dumps_match(const std::string& folder, const Bytes& cart, int mapper, int submapper = 0)
{
    const Bytes expected = rom_data(cart);
    ASSERT_FALSE(expected.empty());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("dump " + std::to_string(run));
        const std::string out = folder + "/dump" + std::to_string(run) + ".nes";
        Job job{JobKind::DumpRom, mapper, out, prg_bytes(cart), chr_bytes(cart)};
        job.submapper = submapper;
        const JobResult result = run_job(job);
        ASSERT_TRUE(result.ok) << result.log;
        const Bytes dumped = read_file(out);
        ASSERT_EQ(dumped.size(), 16 + expected.size());
        EXPECT_TRUE(rom_data(dumped) == expected) << "the dump differs from the cartridge";
        EXPECT_EQ(header_mapper(dumped), mapper) << "the header names another mapper";
    }
}

TEST_P(SyntheticDump, MatchesTheCartridge)
{
    const DumpCase c = GetParam();
    kestrel_test::SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", std::to_string(c.mapper), "--prg", kib(c.prg_kib),
                                               "--chr", kib(c.chr_kib), "--seed", "7"});
    ASSERT_FALSE(cart.empty()) << device.error();
    std::vector<std::string> options;
    if (*c.board)
        options = {"--board", c.board};
    ASSERT_TRUE(device.mount(cart, options)) << device.error();
    expect_dumps_match(device.folder(), read_file(cart), c.mapper, c.submapper);
}

// Every PRG size and every CHR size of each board at least once.
const DumpCase kSyntheticDumps[] = {
    // NROM
    {0, 16, 8},
    {0, 32, 8},
    {0, 32, 0},
    // MMC1 (512 KiB: SUROM, CHR RAM)
    {1, 32, 8},
    {1, 64, 16},
    {1, 128, 32},
    {1, 256, 64},
    {1, 128, 128},
    {1, 512, 0},
    // UxROM
    {2, 32, 0},
    {2, 64, 0},
    {2, 128, 8},
    {2, 256, 0},
    {2, 512, 0},
    // CNROM, with CHR past the 32 KiB of the original boards
    {3, 16, 8},
    {3, 32, 16},
    {3, 32, 32},
    {3, 16, 64},
    // MMC3
    {4, 32, 8},
    {4, 64, 16},
    {4, 128, 32},
    {4, 256, 64},
    {4, 512, 128},
    {4, 128, 256},
    {4, 256, 0},
    // AxROM
    {7, 32, 0},
    {7, 64, 0},
    {7, 128, 0},
    {7, 256, 8},
    {7, 512, 0},
    // Color Dreams
    {11, 32, 8},
    {11, 64, 16},
    {11, 128, 32},
    {11, 128, 64},
    {11, 64, 128},
    // GxROM
    {66, 32, 8},
    {66, 64, 16},
    {66, 128, 32},
    // MMC1A
    {155, 32, 8},
    {155, 128, 128},
    {155, 256, 0},
};

KESTREL_MAPPER_DUMPS(EveryBoardSize, kSyntheticDumps);

struct RealRom {
    const char* path;  // under the test ROM folder
    int mapper;
};

class RealRomDump : public ::testing::TestWithParam<RealRom> {};

TEST_P(RealRomDump, MatchesTheImage)
{
    const std::string rom = test_rom(GetParam().path);
    if (rom.empty())
        GTEST_SKIP() << "no " << GetParam().path << " under " << KESTREL_TEST_ROMS;
    kestrel_test::SimulatedDevice device;
    const Bytes nes = read_file(rom);
    // nes15-NTSC.nes carries 4 KiB after its declared image: the simulator
    // mounts the file as it is and leaves them out, as the dump must.
    ASSERT_TRUE(device.mount(rom)) << device.error();
    expect_dumps_match(device.folder(), nes, GetParam().mapper);
}

const RealRom kRealRoms[] = {
    {"nes-test-roms/dpcmletterbox.nes", 0},
    {"nes-test-roms/vaus-test.nes", 0},
    {"nes-test-roms/volumes.nes", 0},
    {"nes-test-roms/nes15-NTSC.nes", 0},
    {"homebrew/falling.nes", 0},
    {"homebrew/hello_mmc3.nes", 4},
};

INSTANTIATE_TEST_SUITE_P(TestRoms, RealRomDump, ::testing::ValuesIn(kRealRoms),
                         [](const ::testing::TestParamInfo<RealRom>& info) {
                             std::string name = info.param.path;
                             name = name.substr(name.find('/') + 1);
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// A size the board cannot have fails the job with the sizes it can, instead
// of writing an image of mirrored banks.
TEST(DumpSizes, ASizeTheBoardCannotHaveFailsAndSaysWhy)
{
    kestrel_test::SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const JobResult result = run_job({JobKind::DumpRom, 0, device.folder() + "/big.nes", 0x10000, 0x2000});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.log.find("16 KiB, 32 KiB"), std::string::npos) << result.log;
}

}  // namespace
}  // namespace mapper_test
