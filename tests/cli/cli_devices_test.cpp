// Several Cartlinks on one machine: the one taken is named, --device chooses,
// and a --device that is not a Cartlink is never replaced by another one.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

}  // namespace

TEST(CliDevices, TheDeviceTakenIsNamedAndDeviceChoosesAnother)
{
    SimulatedDevice first, second;
    const std::string nrom = first.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    const std::string mmc3 = second.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K"});
    ASSERT_FALSE(nrom.empty() || mmc3.empty());
    ASSERT_TRUE(first.mount(nrom)) << first.error();
    ASSERT_TRUE(second.mount(mmc3)) << second.error();
    // Both volumes are where the search looks.
    setenv("KESTREL_DEVICE_ROOT", (first.root() + ":" + second.root()).c_str(), 1);

    const CliRun either = runCli({"probe"});
    EXPECT_EQ(either.exitCode, 0) << either.err;
    EXPECT_NE(either.out.find("Device: " + first.root() + "\n"), std::string::npos) << either.out;
    EXPECT_NE(either.err.find("2 Cartlinks found (" + first.root() + ", " + second.root() + "); using " +
                              first.root()),
              std::string::npos)
        << either.err;

    const CliRun chosen = runCli({"--device", QString::fromStdString(second.root()), "probe"});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_NE(chosen.out.find("Device: " + second.root() + "\n"), std::string::npos) << chosen.out;
    EXPECT_NE(chosen.out.find("mapper 4"), std::string::npos) << chosen.out;
    EXPECT_EQ(chosen.err.find("Cartlinks found"), std::string::npos) << chosen.err;

    // A dump keeps to the device named: the MMC3, byte for byte.
    const std::string out = second.folder() + "/dump.nes";
    const CliRun dump =
        runCli({QString("--device=") + QString::fromStdString(second.root()), "dump", "--mapper", "4",
                "--prg", "128K", "--chr", "128K", QString::fromStdString(out)});
    ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
    EXPECT_EQ(romOf(readFile(out)), romOf(readFile(mmc3)));

    // A folder that holds no Cartlink is said to, and no other device is used.
    const std::string nothing = first.folder();
    const CliRun wrong = runCli({"--device", QString::fromStdString(nothing), "info"});
    EXPECT_EQ(wrong.exitCode, 3) << wrong.out;
    EXPECT_NE(wrong.err.find("--device " + nothing), std::string::npos) << wrong.err;
    EXPECT_EQ(wrong.out.find("Simulated"), std::string::npos) << wrong.out;

    const CliRun missing = runCli({"--device"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("--device needs the folder"), std::string::npos) << missing.err;
    unsetenv("KESTREL_DEVICE_ROOT");
}

// A device left in its boot loader, or without a version, is told what to run
// in this build: the build carries no firmware image, so the advice names one.
TEST(CliDevices, BootLoaderAdviceNamesAnImageWhenTheBuildHasNone)
{
    for (const char* firmware : {"boot", ""}) {
        SCOPED_TRACE(firmware);
        SimulatedDevice device;
        const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
        ASSERT_TRUE(device.mount(cart, {"--firmware", firmware})) << device.error();
        const CliRun probe = runCli({"probe"});
        EXPECT_EQ(probe.exitCode, 0) << probe.err;
        EXPECT_NE(probe.err.find("'kestrel-cli update --image FILE'"), std::string::npos) << probe.err;
    }
}
