// Boards whose register or wiring reaches less than a script might be asked:
// a size past what a board reaches would dump as mirrored banks, so the job
// is refused before it starts and names the sizes the board can have. Where two boards of one chip
// reach differently (SA-015 and SA-020A, the 8259 and Namco 108 wirings)
// each limit is here.
#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {
namespace {

struct Unreachable {
    int mapper;
    int prg;
    int chr;
    const char* message;
};

TEST(RegisterBoardSizes, SizesPastTheBoardFail)
{
    const Unreachable cases[] = {
        {79, 0x20000, 0x2000, "NINA-03/06) takes a PRG ROM of 16 KiB, 32 KiB, 64 KiB; 128 KiB is not"},
        {79, 0x8000, 0x20000, "CHR ROM of none (CHR RAM), 8 KiB, 16 KiB, 32 KiB, 64 KiB; 128 KiB is not"},
        {113, 0x80000, 0x2000, "PRG ROM of 32 KiB, 64 KiB, 128 KiB, 256 KiB; 512 KiB is not"},
        {71, 0x80000, 0, "PRG ROM of 32 KiB, 64 KiB, 128 KiB, 256 KiB; 512 KiB is not"},
        {150, 0x8000, 0x20000, "8 KiB, 16 KiB, 32 KiB, 64 KiB; 128 KiB is not"},
        {243, 0x8000, 0x40000, "8 KiB, 16 KiB, 32 KiB, 64 KiB, 128 KiB; 256 KiB is not"},
        {138, 0x8000, 0x40000, "8 KiB, 16 KiB, 32 KiB, 64 KiB, 128 KiB; 256 KiB is not"},
        {141, 0x8000, 0x80000, "16 KiB, 32 KiB, 64 KiB, 128 KiB, 256 KiB; 512 KiB is not"},
        {139, 0x80000, 0x2000, "PRG ROM of 32 KiB, 64 KiB, 128 KiB, 256 KiB; 512 KiB is not"},
        {36, 0x40000, 0x2000, "PRG ROM of 32 KiB, 64 KiB, 128 KiB; 256 KiB is not"},
        // The Namco 108 family: each wiring reaches its own sizes.
        {95, 0x20000, 0x10000, "(CHR RAM), 8 KiB, 16 KiB, 32 KiB; 64 KiB is not"},
        {206, 0x20000, 0x20000, "(CHR RAM), 8 KiB, 16 KiB, 32 KiB, 64 KiB; 128 KiB is not"},
        {88, 0x40000, 0x2000, "PRG ROM of 32 KiB, 64 KiB, 128 KiB; 256 KiB is not"},
    };
    kestrel_test::SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "79", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapper);
        const JobResult result =
            run_job({JobKind::DumpRom, c.mapper, device.folder() + "/big.nes", c.prg, c.chr});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.log.find(c.message), std::string::npos) << result.log;
    }
}

}  // namespace
}  // namespace mapper_test
