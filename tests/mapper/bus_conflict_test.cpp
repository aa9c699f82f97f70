// The latch boards (UxROM, UNROM 512, CNROM, AxROM, Color Dreams, GxROM,
// BNROM) on cartridges whose ROM is not the synthetic one. The simulator ANDs every latch write
// with the PRG byte under it, as the real boards do; a synthetic cartridge
// holds 0xFF at byte 7 of every 256-byte block, so a script that writes at
// one fixed address passes there and dumps wrong banks from a real game.
// These cartridges are synthetic ones reshaped so that nothing is where a
// script could count on it: the dumps must still match byte for byte, and
// where no byte of the ROM can take a bank number the job must fail and say
// so rather than write a wrong image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "mapper_job.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {
namespace {

constexpr size_t kHeader = 16;

struct Reshape {
    bool drop_ff;   // every 0xFF in the PRG becomes 0x00
    uint8_t clear;  // bits taken out of every PRG byte
    uint8_t plant;  // 0: none; else the one byte of each latch window that still has them
};

struct ReshapedCart {
    const char* name;
    int mapper;
    int prg_kib;
    int chr_kib;
    Reshape reshape;
};

// Where in the PRG the ROM under a latch write can be: UxROM's (and mappers
// 70, 93 and 152's) fixed last bank, all of CNROM's PRG, and each 32 KiB bank of the boards that switch
// the whole of $8000-$FFFF.
std::vector<std::pair<size_t, size_t>> latch_windows(int mapper, size_t prg)
{
    if (mapper == 2 || mapper == 30 || mapper == 70 || mapper == 93 || mapper == 152)
        return {{prg - 0x4000, 0x4000}};
    if (mapper == 3)
        return {{0, prg}};
    std::vector<std::pair<size_t, size_t>> windows;
    for (size_t bank = 0; bank < prg; bank += 0x8000)
        windows.emplace_back(bank, 0x8000);
    return windows;
}

void reshape_prg(Bytes& nes, int mapper, const Reshape& r)
{
    const size_t prg = static_cast<size_t>(prg_bytes(nes));
    uint8_t* rom = nes.data() + kHeader;
    for (size_t i = 0; i < prg; ++i) {
        if (r.drop_ff && rom[i] == 0xFF)
            rom[i] = 0x00;
        rom[i] = static_cast<uint8_t>(rom[i] & ~r.clear);
    }
    if (r.plant == 0)
        return;
    // Deep in each window, where a search that gives up early does not get,
    // and at a different address in each, so that no address learnt in one
    // bank serves in another.
    const auto windows = latch_windows(mapper, prg);
    for (size_t i = 0; i < windows.size(); ++i)
        rom[windows[i].first + windows[i].second - 0x20B - 0x301 * i] = r.plant;
}

// A synthetic cartridge, reshaped and mounted; returns the image.
Bytes mount_reshaped(kestrel_test::SimulatedDevice& device, int mapper, int prg_kib, int chr_kib,
                     const Reshape& r)
{
    const std::string cart =
        device.make_cart({"--mapper", std::to_string(mapper), "--prg", std::to_string(prg_kib) + "K", "--chr",
                          std::to_string(chr_kib) + "K", "--seed", "11"});
    if (cart.empty())
        return {};
    Bytes nes = read_file(cart);
    reshape_prg(nes, mapper, r);
    write_file(cart, nes);
    if (!device.mount(cart))
        return {};
    return nes;
}

class ReshapedDump : public ::testing::TestWithParam<ReshapedCart> {};

// Twice, as in dump_test: the second dump starts from the PRG bank the
// first one left mapped, not from power-on's.
TEST_P(ReshapedDump, MatchesTheCartridge)
{
    const ReshapedCart c = GetParam();
    kestrel_test::SimulatedDevice device;
    const Bytes nes = mount_reshaped(device, c.mapper, c.prg_kib, c.chr_kib, c.reshape);
    ASSERT_FALSE(nes.empty()) << device.error();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("dump " + std::to_string(run));
        const std::string out = device.folder() + "/dump" + std::to_string(run) + ".nes";
        const JobResult result = run_job({JobKind::DumpRom, c.mapper, out, prg_bytes(nes), chr_bytes(nes)});
        ASSERT_TRUE(result.ok) << result.log;
        EXPECT_TRUE(rom_data(read_file(out)) == rom_data(nes)) << "the dump differs from the cartridge";
    }
}

const ReshapedCart kReshapedCarts[] = {
    // Not one 0xFF in the PRG, byte 7 of every block included: the bank
    // numbers have to be met by bytes that hold them, or a few bits more.
    {"uxrom_without_ff", 2, 128, 0, {true, 0x00, 0}},
    {"cnrom_without_ff", 3, 32, 32, {true, 0x00, 0}},
    {"axrom_without_ff", 7, 256, 0, {true, 0x00, 0}},
    {"colordreams_without_ff", 11, 64, 128, {true, 0x00, 0}},
    {"gxrom_without_ff", 66, 128, 32, {true, 0x00, 0}},
    {"bnrom_without_ff", 34, 256, 8, {true, 0x00, 0}},
    {"tengen800008_without_ff", 148, 64, 64, {true, 0x00, 0}},
    {"mapper152_without_ff", 152, 128, 64, {true, 0x00, 0}},
    {"mapper152_one_byte_in_the_fixed_bank", 152, 128, 64, {false, 0x7F, 0x7F}},
    {"mapper70_one_byte_in_the_fixed_bank", 70, 256, 128, {false, 0x0F, 0x0F}},
    {"mapper93_without_ff", 93, 128, 0, {true, 0x00, 0}},
    // Bits that bank numbers need taken out of every PRG byte but one in
    // each window; the planted byte is no 0xFF either.
    {"uxrom_one_byte_in_the_fixed_bank", 2, 128, 0, {false, 0x06, 0x07}},
    {"unrom512_one_byte_in_the_fixed_bank", 30, 256, 0, {false, 0x0E, 0x0F}},
    {"cnrom_one_byte_in_16k", 3, 16, 32, {false, 0x02, 0x03}},
    {"axrom_one_byte_per_bank", 7, 128, 0, {false, 0x03, 0x03}},
    {"colordreams_one_byte_per_bank", 11, 128, 64, {false, 0x71, 0x73}},
    {"gxrom_one_byte_per_bank", 66, 128, 32, {false, 0x13, 0x33}},
    {"bnrom_one_byte_per_bank", 34, 256, 8, {false, 0x07, 0x07}},
};

INSTANTIATE_TEST_SUITE_P(LatchBoards, ReshapedDump, ::testing::ValuesIn(kReshapedCarts),
                         [](const ::testing::TestParamInfo<ReshapedCart>& info) { return info.param.name; });

struct UnusableCart {
    const char* name;
    int mapper;
    int prg_kib;
    int chr_kib;
    uint8_t clear;
    const char* message;
};

class UnusableDump : public ::testing::TestWithParam<UnusableCart> {};

// A ROM where no byte can take a bank number: the job names the board,
// the bank and the value, and leaves no image behind.
TEST_P(UnusableDump, FailsAndSaysWhich)
{
    const UnusableCart c = GetParam();
    kestrel_test::SimulatedDevice device;
    const Bytes nes = mount_reshaped(device, c.mapper, c.prg_kib, c.chr_kib, {false, c.clear, 0});
    ASSERT_FALSE(nes.empty()) << device.error();
    const std::string out = device.folder() + "/dump.nes";
    const JobResult result = run_job({JobKind::DumpRom, c.mapper, out, prg_bytes(nes), chr_bytes(nes)});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.result, 0);
    EXPECT_NE(result.log.find(c.message), std::string::npos) << result.log;
    struct stat info {};
    EXPECT_NE(::stat(out.c_str(), &info), 0) << "a dump with wrong banks was written";
}

const UnusableCart kUnusableCarts[] = {
    {"uxrom", 2, 64, 0, 0x01,
     "UxROM PRG bank 1: no byte of the ROM at $C000-$FFFF has every bit of 0x01 set"},
    {"unrom512", 30, 64, 0, 0x01,
     "UNROM 512 PRG bank 1: no byte of the ROM at $C000-$FFFF has every bit of 0x01 set"},
    {"axrom", 7, 64, 0, 0x01,
     "AxROM PRG bank 1: no byte of PRG bank 0 at $8000-$FFFF has every bit of 0x01 set"},
    {"gxrom_chr", 66, 32, 16, 0x01,
     "GxROM CHR bank 1: no byte of PRG bank 0 at $8000-$FFFF has every bit of 0x01 set"},
    {"bnrom", 34, 64, 8, 0x01,
     "BNROM/NINA-001 PRG bank 1: no byte of PRG bank 0 at $8000-$FFFF has every bit of 0x01 set"},
};

INSTANTIATE_TEST_SUITE_P(LatchBoards, UnusableDump, ::testing::ValuesIn(kUnusableCarts),
                         [](const ::testing::TestParamInfo<UnusableCart>& info) { return info.param.name; });

}  // namespace
}  // namespace mapper_test
