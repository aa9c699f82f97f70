// --quiet: results only. The work's own lines and its progress are left out;
// the result lines, and the reasons of a failure on stderr, stay.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

}  // namespace

TEST(CliQuiet, ResultsOnlyBeforeOrAfterTheCommand)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K"});
    ASSERT_FALSE(cart.empty()) << device.error();
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const std::string out = device.folder() + "/quiet.nes";
    const QStringList dump{"dump", "--mapper", "4", "--prg", "128K", "--chr", "128K"};

    for (const QStringList& args : {QStringList{"--quiet"} + dump + QStringList{QString::fromStdString(out)},
                                    dump + QStringList{"--quiet", QString::fromStdString(out)}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(romOf(readFile(out)), romOf(readFile(cart)));
        EXPECT_EQ(run.out.find("Start dump PRG"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(">Success!"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.rfind("PRG      128 KiB", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("Identified: "), std::string::npos) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }

    // A failure still says why.
    const CliRun failed = runCli(QStringList{"--quiet"} + dump + QStringList{"/nonexistent/quiet.nes"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.out.empty()) << failed.out;
    EXPECT_NE(failed.err.find("/nonexistent"), std::string::npos) << failed.err;
    EXPECT_NE(failed.err.find(">Operation failure."), std::string::npos) << failed.err;
}
