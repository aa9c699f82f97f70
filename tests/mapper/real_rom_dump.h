// The real images of a board family, dumped twice on one mount and compared
// byte for byte: the family's test file lists the images and their mapper.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "mapper_job.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {

struct RealImage {
    const char* path;  // under the test ROM folder
    int mapper;
};

inline std::string real_image_name(const ::testing::TestParamInfo<RealImage>& info)
{
    std::string name = info.param.path;
    name = name.substr(name.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// The second dump starts from whatever the first left in the registers.
inline void expect_real_image_dumps(const RealImage& image)
{
    const std::string rom = test_rom(image.path);
    if (rom.empty())
        GTEST_SKIP() << "no " << image.path << " under " << KESTREL_TEST_ROMS;
    kestrel_test::SimulatedDevice device;
    ASSERT_TRUE(device.mount(rom)) << device.error();
    const Bytes nes = read_file(rom);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("dump " + std::to_string(run));
        const std::string out = device.folder() + "/dump" + std::to_string(run) + ".nes";
        const JobResult result =
            run_job({JobKind::DumpRom, image.mapper, out, prg_bytes(nes), chr_bytes(nes)});
        ASSERT_TRUE(result.ok) << result.log;
        EXPECT_TRUE(rom_data(read_file(out)) == rom_data(nes)) << "the dump differs from the image";
    }
}

}  // namespace mapper_test

// One family's real images, as the suite family##RealImage.
#define KESTREL_REAL_IMAGES(family, table)                                                                   \
    class family##RealImage : public ::testing::TestWithParam<RealImage> {};                                 \
    TEST_P(family##RealImage, MatchesTheImage)                                                               \
    {                                                                                                        \
        expect_real_image_dumps(GetParam());                                                                 \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(TestRoms, family##RealImage, ::testing::ValuesIn(table), real_image_name)
