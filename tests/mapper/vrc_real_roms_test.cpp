// Real images on the VRC boards: the sound test programs for VRC6a, VRC6b
// and VRC7 (16 KiB PRG, CHR RAM, NES 2.0 headers) dump byte for byte, twice
// on one mount, as the synthetic cartridges do.
#include <gtest/gtest.h>

#include <string>

#include "mapper_job.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {
namespace {

struct VrcRom {
    const char* path;  // under the test ROM folder
    int mapper;
    const char* name;
};

class VrcRealRom : public ::testing::TestWithParam<VrcRom> {};

TEST_P(VrcRealRom, DumpsAsTheImage)
{
    const std::string rom = test_rom(GetParam().path);
    if (rom.empty())
        GTEST_SKIP() << "no " << GetParam().path << " under " << KESTREL_TEST_ROMS;
    const Bytes expected = rom_data(read_file(rom));
    ASSERT_FALSE(expected.empty());
    kestrel_test::SimulatedDevice device;
    ASSERT_TRUE(device.mount(rom)) << device.error();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("dump " + std::to_string(run));
        const std::string out = device.folder() + "/dump" + std::to_string(run) + ".nes";
        const JobResult result = run_job(
            {JobKind::DumpRom, GetParam().mapper, out, prg_bytes(read_file(rom)), chr_bytes(read_file(rom))});
        ASSERT_TRUE(result.ok) << result.log;
        EXPECT_TRUE(rom_data(read_file(out)) == expected) << "the dump differs from the image";
    }
}

const VrcRom kVrcRoms[] = {
    {"nes-audio-tests/db_vrc6a.nes", 24, "vrc6a"},
    {"nes-audio-tests/db_vrc6b.nes", 26, "vrc6b"},
    {"nes-audio-tests/db_vrc7.nes", 85, "vrc7"},
};

INSTANTIATE_TEST_SUITE_P(AudioTests, VrcRealRom, ::testing::ValuesIn(kVrcRoms),
                         [](const ::testing::TestParamInfo<VrcRom>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mapper_test
