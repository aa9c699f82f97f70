// Battery RAM through the scripts that have it: a read compared with the
// .sav the simulator loaded at mount, a write read back and found in the .sav
// the simulator writes at unmount, and the RAM left as the board's games
// leave it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "mapper_job.h"
#include "proven_cases.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {

std::string ram_case_name(const ::testing::TestParamInfo<RamCase>& info)
{
    std::string name =
        "mapper" + std::to_string(info.param.mapper) + "_" + std::to_string(info.param.ram_kib) + "k";
    for (const char* b = info.param.board; *b; ++b)
        name += isalnum(static_cast<unsigned char>(*b)) ? *b : '_';
    return name;
}

namespace {

// One byte of the CPU bus, through the device volume's memory window.
int cpu_byte(const std::string& root, int address)
{
    const int fd = ::open((root + "/DUMP.ROM").c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    unsigned char byte = 0;
    const ssize_t got = ::pread(fd, &byte, 1, address);
    ::close(fd);
    return got == 1 ? byte : -1;
}

bool mount_battery_board(kestrel_test::SimulatedDevice& device, const RamCase& c, const std::string& sav)
{
    const std::string cart =
        device.make_cart({"--mapper", std::to_string(c.mapper), "--prg", std::to_string(c.prg_kib) + "K",
                          "--chr", std::to_string(c.chr_kib) + "K", "--battery"});
    std::vector<std::string> options = {"--sav", sav};
    if (*c.board)
        options.insert(options.end(), {"--board", c.board});
    if (cart.empty() || !device.mount(cart, options)) {
        ADD_FAILURE() << device.error();
        return false;
    }
    return true;
}

int ram_bytes(const RamCase& c)
{
    return c.ram_kib * 1024;
}

TEST_P(SaveRam, ReadGivesTheSavLoadedAtMount)
{
    kestrel_test::SimulatedDevice device;
    const std::string sav = device.folder() + "/game.sav";
    const Bytes saved = pattern(static_cast<size_t>(ram_bytes(GetParam())), 11);
    write_file(sav, saved);
    ASSERT_TRUE(mount_battery_board(device, GetParam(), sav));

    const std::string out = device.folder() + "/read.sav";
    const JobResult result =
        run_job({JobKind::ReadRam, GetParam().mapper, out, 0x20000, 0, ram_bytes(GetParam())});
    ASSERT_TRUE(result.ok) << result.log;
    EXPECT_TRUE(read_file(out) == saved) << "the RAM read differs from the .sav";
    EXPECT_EQ(cpu_byte(device.root(), 0x6000) == 0x60, GetParam().ram_off_after_the_job)
        << "$6000 is open bus only while the RAM is off";
}

TEST_P(SaveRam, WriteReadsBackAndReachesTheSavAtUnmount)
{
    kestrel_test::SimulatedDevice device;
    const std::string sav = device.folder() + "/game.sav";  // none yet: the RAM starts blank
    ASSERT_TRUE(mount_battery_board(device, GetParam(), sav));

    const Bytes written = pattern(static_cast<size_t>(ram_bytes(GetParam())), 23);
    const std::string in = device.folder() + "/new.sav";
    write_file(in, written);
    const JobResult write =
        run_job({JobKind::WriteRam, GetParam().mapper, in, 0x20000, 0, ram_bytes(GetParam())});
    ASSERT_TRUE(write.ok) << write.log;

    const std::string out = device.folder() + "/back.sav";
    const JobResult read =
        run_job({JobKind::ReadRam, GetParam().mapper, out, 0x20000, 0, ram_bytes(GetParam())});
    ASSERT_TRUE(read.ok) << read.log;
    EXPECT_TRUE(read_file(out) == written) << "the RAM read back differs from what was written";

    ASSERT_TRUE(device.unmount()) << device.error();
    EXPECT_TRUE(read_file(sav) == written) << "the .sav written at unmount differs";
}

const RamCase kRamCases[] = {
    {1, "", 8, true},
    {1, "sxrom32k", 32, true, 128, 0},  // SXROM: four 8 KiB banks chosen through the CHR registers
    {4, "", 8, true},
    {155, "", 8, false},
};

KESTREL_MAPPER_RAM(BatteryBoards, kRamCases);

}  // namespace
}  // namespace mapper_test
