// UNROM 512 (mapper 30): every PRG size the latch's five bank bits reach,
// on the original build (bus conflicts, latch in all of $8000-$FFFF) and on
// the self-flashable one (battery bit: latch at $C000-$FFFF only), and CHR
// ROM through bits 5-6 where an image has it.
#include <gtest/gtest.h>

#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {
namespace {

const DumpCase kUnrom512Dumps[] = {
    {30, 32, 0}, {30, 64, 0}, {30, 128, 0}, {30, 256, 0}, {30, 512, 0}, {30, 128, 32},
};

KESTREL_MAPPER_DUMPS(Unrom512, kUnrom512Dumps);

// The self-flashable build ignores latch writes to $8000-$BFFF: a script
// that wrote there would read bank 0 again and again.
TEST(Unrom512Dump, SelfFlashableBuildMatchesTheCartridge)
{
    kestrel_test::SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", "30", "--prg", "128K", "--chr", "0K", "--battery", "--seed", "3"});
    ASSERT_FALSE(cart.empty()) << device.error();
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const Bytes nes = read_file(cart);
    const std::string out = device.folder() + "/dump.nes";
    const JobResult result = run_job({JobKind::DumpRom, 30, out, prg_bytes(nes), chr_bytes(nes)});
    ASSERT_TRUE(result.ok) << result.log;
    EXPECT_TRUE(rom_data(read_file(out)) == rom_data(nes)) << "the dump differs from the cartridge";
}

}  // namespace
}  // namespace mapper_test
