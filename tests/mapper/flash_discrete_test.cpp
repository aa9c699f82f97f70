// Flash jobs on the rewritable discrete boards (UNROM 512's self-flashable
// build, the UxROM-style board), dumped back with the same script.
#include <gtest/gtest.h>

#include <string>

#include "mapper_job.h"
#include "proven_cases.h"
#include "simulated_device.h"

namespace mapper_test {
namespace {

struct DiscreteFlashCase {
    const char* name;
    const char* board;
    int mapper;
    const char* prg;
};

class DiscreteFlash : public ::testing::TestWithParam<DiscreteFlashCase> {};

TEST_P(DiscreteFlash, DumpsBackIdentical)
{
    const DiscreteFlashCase c = GetParam();
    kestrel_test::SimulatedDevice device;
    const std::string mapper = std::to_string(c.mapper);
    const std::string image = device.make_cart(
        {"--mapper", mapper, "--prg", c.prg, "--chr", "0K", "--battery", "--seed", "5"}, "image.nes");
    const std::string before =
        device.make_cart({"--mapper", mapper, "--prg", "512K", "--chr", "0K", "--seed", "9"}, "before.nes");
    ASSERT_FALSE(image.empty() || before.empty()) << device.error();
    ASSERT_TRUE(device.mount(before, {"--board", c.board, "--erase-ms", "0"})) << device.error();

    const Bytes nes = read_file(image);
    const JobResult flash = run_job({JobKind::FlashRom, c.mapper, image});
    ASSERT_TRUE(flash.ok) << flash.log;
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), prg_bytes(nes));

    const std::string out = device.folder() + "/back.nes";
    const JobResult dump = run_job({JobKind::DumpRom, c.mapper, out, prg_bytes(nes), 0});
    ASSERT_TRUE(dump.ok) << dump.log;
    EXPECT_TRUE(rom_data(read_file(out)) == rom_data(nes)) << "the dump differs from the flashed image";
}

const DiscreteFlashCase kDiscreteFlashCases[] = {
    {"unrom512_full", "flash-unrom512", 30, "512K"},
    {"uxrom_full", "flash-uxrom", 2, "512K"},
    {"sxrom_full", "flash-sxrom", 1, "512K"},
};

INSTANTIATE_TEST_SUITE_P(RewritableDiscreteBoards, DiscreteFlash, ::testing::ValuesIn(kDiscreteFlashCases),
                         [](const ::testing::TestParamInfo<DiscreteFlashCase>& info) {
                             return info.param.name;
                         });
const ProvenCases kDiscreteFlashProven(Proven::Flash, kDiscreteFlashCases);

}  // namespace
}  // namespace mapper_test
