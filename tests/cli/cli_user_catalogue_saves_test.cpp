// A cartridge that only the user's own catalogue names: read-ram and
// write-ram without options take its mapper and battery RAM from that row,
// as info and dump do.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

}  // namespace

TEST(CliUserCatalogueSaves, SavesWithoutOptionsUseTheUsersRow)
{
    SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery"}, "Own Game.nes");
    ASSERT_FALSE(cart.empty()) << device.error();
    const CliRun catalogue = runCli({"catalog", "--header", QString::fromStdString(cart)});
    ASSERT_EQ(catalogue.exitCode, 0) << catalogue.err;
    const std::string rows = device.folder() + "/cartridges.tsv";
    writeFile(rows, catalogue.out);
    const std::string save = device.folder() + "/own.sav";
    Bytes written(8192);
    for (size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<uint8_t>(i * 13 + 5);
    writeFile(save, std::string(written.begin(), written.end()));
    ASSERT_TRUE(device.mount(cart)) << device.error();
    setenv("KESTREL_CATALOG", rows.c_str(), 1);

    const CliRun write = runCli({"write-ram", QString::fromStdString(save)});
    const std::string back = device.folder() + "/back.sav";
    const CliRun read = runCli({"read-ram", QString::fromStdString(back)});
    unsetenv("KESTREL_CATALOG");

    ASSERT_EQ(write.exitCode, 0) << write.out << write.err;
    EXPECT_NE(write.out.find("Save settings: mapper 4, RAM 8 KB."), std::string::npos) << write.out;
    ASSERT_EQ(read.exitCode, 0) << read.out << read.err;
    EXPECT_EQ(readFile(back), written);
}
