// kestrel-cli update end to end: its options and their checks, a whole
// update of a simulated FW301 device with an image named on the command line,
// and the exit statuses.
#include "update_test_support.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace update_test;
using kestrel_test::SimulatedDevice;

struct CliRun {
    int exitCode = -1;
    QStringList out;
    std::string err;
};

CliRun runCli(const QStringList& args)
{
    QProcess cli;
    cli.start(KESTREL_CLI, args);
    CliRun run;
    if (!cli.waitForFinished(60000))
        return run;
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = QString::fromLocal8Bit(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

TEST(CliUpdate, WrongUsageAndBadImageFilesExitWithTwoBeforeTouchingTheDevice)
{
    SimulatedDevice device;
    const std::string image = makeFirmware(device, "FW302");
    ASSERT_FALSE(image.empty());
    const std::string shortImage = device.folder() + "/short.bin";
    writeFile(shortImage, Bytes(1000, 0));
    Bytes damaged = readFile(image);
    damaged[7 * 1024 + 100] ^= 0x10;
    const std::string damagedImage = device.folder() + "/damaged.bin";
    writeFile(damagedImage, damaged);
    const std::string tableless = device.folder() + "/tableless.bin";
    writeFile(tableless, Bytes(49152, 0));
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{"update", "now"}, "unexpected argument 'now'"},
        {{"update", "--image"}, "--image needs a file"},
        {{"update", "--checksums", q(image + ".checksums")}, "--checksums goes with --image"},
        {{"update", "--image", q(shortImage), "--checksums", q(image + ".checksums")},
         "is 1000 bytes; it must be exactly 49152 bytes."},
        {{"update", "--image", q(image), "--checksums", q(shortImage)},
         "is 1000 bytes; it must be exactly 96 bytes."},
        {{"update", "--image", q(tableless)}, "tableless.bin.checksums"},  // the default table is missing
        {{"update", "--image", q(damagedImage), "--checksums", q(image + ".checksums")},
         "does not match its checksum table: block 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// Going back to an older firmware is the user's decision: refused with
// nothing written unless --force says so.
TEST(CliUpdate, AnOlderImageNeedsForce)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    const std::string image = makeFirmware(device, "FW300");
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();

    const CliRun refused = runCli({"update", "--image", q(image)});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.contains("The firmware image holds NES_PCB02_FW300, older than the NES_PCB02_FW301 it "
                                     "would replace. Nothing was written to the device."))
        << refused.out.join('\n').toStdString();
    EXPECT_NE(refused.err.find("give --force to install the older firmware"), std::string::npos) << refused.err;
    EXPECT_EQ(deviceVersion(), "NES_PCB02_FW301");

    const CliRun forced = runCli({"update", "--force", "--image", q(image)});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(deviceVersion(), "NES_PCB02_FW300");
    EXPECT_TRUE(device.unmount()) << device.error();
}

// A named image whose version cannot be read is the user's decision as well:
// refused with nothing written, then written with --force and a line saying
// its version was not known.
TEST(CliUpdate, ANamedImageOfUnknownVersionNeedsForce)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    const std::string made = makeFirmware(device, "FW302");
    ASSERT_FALSE(made.empty());
    const FirmwareImage unnamed = withoutVersionText(loadFirmware(made));
    const std::string image = device.folder() + "/unnamed.bin";
    writeFile(image, unnamed.bytes);
    Bytes table;
    for (uint16_t sum : unnamed.checksums)
        table.insert(table.end(), {uint8_t(sum), uint8_t(sum >> 8)});
    writeFile(image + ".checksums", table);
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();

    const CliRun refused = runCli({"update", "--image", q(image)});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.contains("The version of the firmware image cannot be read from it, so Kestrel cannot "
                                     "tell whether it is older than the device's firmware. Nothing was written to "
                                     "the device."))
        << refused.out.join('\n').toStdString();
    EXPECT_NE(refused.err.find("give --force to install an image of unknown version"), std::string::npos)
        << refused.err;
    EXPECT_EQ(device.stat("firmware_bytes_programmed"), 0);
    EXPECT_EQ(deviceVersion(), "NES_PCB02_FW301");

    const CliRun forced = runCli({"update", "--force", "--image", q(image)});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_TRUE(forced.out.contains(kVersionUnknownLine)) << forced.out.join('\n').toStdString();
    EXPECT_EQ(device.stat("firmware_bytes_programmed"), 48 * 1024);
    EXPECT_TRUE(device.unmount()) << device.error();
}

TEST(CliUpdate, UpdatesWithTheImageNamedThenFindsNothingToDo)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    const std::string image = makeFirmware(device, "FW302");
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();

    const CliRun run = runCli({"update", "--image", q(image), "--checksums", q(image + ".checksums")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              (QStringList{"Starting update firmware , pelase wait...", "Current version is: NES_PCB02_FW301",
                           "updating...", "Update firmware successful.", ">Success!"}));
    EXPECT_NE(run.err.find("progress 1/48\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("progress 48/48\n"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(image), loadFirmware(image).bytes) << "the file is left as it was";

    const CliRun probe = runCli({"probe"});
    EXPECT_NE(probe.out.indexOf("Version: NES_PCB02_FW302"), -1) << probe.out.join('\n').toStdString();

    // The checksum table defaults to IMAGE.checksums.
    const CliRun again = runCli({"update", "--image", q(image)});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out,
              (QStringList{"Starting update firmware , pelase wait...", "Current version is: NES_PCB02_FW302",
                           "Firmware is the latest version,", "Do not need update firmware.", ">Success!"}));
    EXPECT_TRUE(device.unmount()) << device.error();
}

// Without --image the built-in image is used; a build that carries none ends
// an update that is due with a line saying so, and leaves the device alone.
TEST(CliUpdate, WithoutAnImageAnUpdateThatIsDueFails)
{
    if (UpdateThread::builtinImage().present())
        GTEST_SKIP() << "this build carries a firmware image";
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();
    const CliRun run = runCli({"update"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, (QStringList{"Starting update firmware , pelase wait...",
                                    "Current version is: NES_PCB02_FW301", kNoImage, ">Operation failure."}));
    EXPECT_EQ(device.stat("batches"), 0);
    EXPECT_TRUE(device.unmount()) << device.error();
}

}  // namespace
