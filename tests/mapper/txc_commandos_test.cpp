// TXC 01-22000-400 (mapper 36): every PRG size, and CHR from 8 KiB to the
// 128 KiB its four-bit latch reaches.
#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace mapper_test {
namespace {

const DumpCase kTxcCommandosDumps[] = {
    {36, 32, 8}, {36, 64, 16}, {36, 128, 32}, {36, 64, 64}, {36, 128, 128},
};

KESTREL_MAPPER_DUMPS(TxcCommandos, kTxcCommandosDumps);

// The chip's invert and count modes stay as a game (here, another script)
// left them: the shipped script must put both back before it takes a bank.
TEST(TxcCommandos, DumpIsRightWhateverModesTheChipWasLeftIn)
{
    kestrel_test::SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", "36", "--prg", "128K", "--chr", "32K", "--seed", "4"});
    const std::string folder = device.folder() + "/scripts";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::ofstream(folder + "/36.nut") << "function cpu_dump(d, prg, chr)\n"
                                         "{\n"
                                         "    cpu_write(d, 0x4101, 0x10, 0x4103, 0x10);\n"
                                         "    cpu_read(d, 0x8000, 0x8000);\n"
                                         "}\n";
    ASSERT_TRUE(device.mount(cart)) << device.error();
    ASSERT_TRUE(run_job({JobKind::DumpRom, 36, device.folder() + "/left.nes", 0x8000, 0, 0, false, false, folder}).ok);
    for (const std::string name : {"first.nes", "second.nes"}) {
        SCOPED_TRACE(name);
        const std::string out = device.folder() + "/" + name;
        const JobResult dumped = run_job({JobKind::DumpRom, 36, out, 0x20000, 0x8000});
        ASSERT_TRUE(dumped.ok) << dumped.log;
        EXPECT_TRUE(rom_data(read_file(out)) == rom_data(read_file(cart)));
    }
}

}  // namespace
}  // namespace mapper_test
