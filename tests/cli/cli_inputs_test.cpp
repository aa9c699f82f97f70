// The files a command reads are never harmed by it and never make it wait:
// an output that is the same file as an input is refused before any work,
// and an input that is not a regular file (a FIFO above all, whose open
// waits for a writer) is refused with the reason instead of hanging, with
// the device untouched.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

QStringList fromStd(std::initializer_list<std::string> args)
{
    QStringList list;
    for (const std::string& arg : args)
        list << QString::fromStdString(arg);
    return list;
}

// Ten seconds is far more than any of these commands needs; a command that
// waits on a FIFO never ends on its own.
CliRun runBriefly(const QStringList& args)
{
    QProcess cli;
    cli.start(KESTREL_CLI, args);
    CliRun run;
    if (!cli.waitForFinished(10000)) {
        cli.kill();
        cli.waitForFinished();
        return run;
    }
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput().toStdString();
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

class CliInputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("KESTREL_CATALOG");
        image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "x.nes");
        ASSERT_FALSE(image.empty()) << device.error();
        imageBytes = readFile(image);
        ASSERT_TRUE(device.mount(image)) << device.error();
    }

    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    SimulatedDevice device;
    std::string image;
    Bytes imageBytes;
};

TEST_F(CliInputs, AnOutputThatIsAlsoAnInputIsRefusedBeforeAnyWork)
{
    const std::string dat = path("my.dat");
    const std::string datText = "<?xml version=\"1.0\"?>\n<datafile>\n</datafile>\n";
    writeFile(dat, datText);
    ASSERT_EQ(::symlink(dat.c_str(), path("link.dat").c_str()), 0);
    const std::string list = path("list.txt");
    const std::string listText = "Some Game (Japan)\n01234567,89ABCDEF,4E45531A0202000000000000\n";
    writeFile(list, listText);
    const std::string scripts = path("scripts");
    ASSERT_EQ(::mkdir(scripts.c_str(), 0755), 0);
    const std::string script = scripts + "/0.nut";
    writeFile(script, std::string(kRamScript));

    struct Case {
        QStringList args;
        std::string victim;
        std::string before;
    };
    const std::string imageText(imageBytes.begin(), imageBytes.end());
    const Case cases[] = {
        {fromStd({"catalog", "--output", image, image}), image, imageText},
        // Another spelling of the same file is the same file.
        {fromStd({"catalog", "--output", device.folder() + "/./x.nes", image}), image, imageText},
        // An image the walk of a folder reads.
        {fromStd({"catalog", "--output", image, device.folder()}), image, imageText},
        {fromStd({"catalog", "--dat", dat, "--output", dat, image}), dat, datText},
        {fromStd({"catalog", "--dat", dat, "--merge", path("link.dat"), image}), dat, datText},
        {fromStd({"catalog", "--import-crc-list", list, "--output", list}), list, listText},
        {fromStd({"dump", "--dat", dat, "--mapper", "0", "--prg", "32K", "--chr", "8K", dat}), dat, datText},
        // Without --mapper the dump asks the device first: refused before that.
        {fromStd({"dump", "--dat", dat, dat}), dat, datText},
        {fromStd({"read-ram", "--scripts", scripts, "--mapper", "0", "--ram", "8K", script}), script,
         std::string(kRamScript)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runBriefly(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, "would destroy it")) << run.err;
        const Bytes after = readFile(c.victim);
        EXPECT_EQ(std::string(after.begin(), after.end()), c.before);
    }
    EXPECT_EQ(device.stat("batches"), 0) << "the device was used";
}

TEST_F(CliInputs, AnInputThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string scripts = path("scripts");
    ASSERT_EQ(::mkdir(scripts.c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((scripts + "/0.nut").c_str(), 0600), 0);
    const std::string firmware = path("fw.bin");
    QProcess make;
    make.start(SimulatedDevice::executable(),
               QStringList{"make-firmware", "--out", QString::fromStdString(firmware)});
    ASSERT_TRUE(make.waitForFinished(30000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();

    const std::string reason = fifo + ": a FIFO (named pipe), not a regular file";
    struct Case {
        QStringList args;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        {fromStd({"hash", fifo}), 1, reason},
        {fromStd({"hash", "--dat", fifo, image}), 0, reason},
        {fromStd({"catalog", "--import-crc-list", fifo}), 1, reason},
        {fromStd({"catalog", "--dat", fifo, image}), 1, reason},
        {fromStd({"update", "--image", fifo}), 2, reason},
        {fromStd({"update", "--image", firmware, "--checksums", fifo}), 2, reason},
        {fromStd({"write-ram", "--force", "--mapper", "1", "--ram", "8K", fifo}), 1, reason},
        {fromStd({"flash", fifo}), 1, reason},
        {fromStd({"flash", device.folder()}), 1, device.folder() + ": a folder"},
        {fromStd({"dump", "--scripts", scripts, "--mapper", "0", "--prg", "32K", "--chr", "8K", path("o.nes")}), 1,
         scripts + "/0.nut: a FIFO (named pipe), not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runBriefly(c.args);
        ASSERT_NE(run.exitCode, -1) << "the command waited on its input";
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_TRUE(contains(run.out + run.err, c.says)) << run.out << run.err;
    }
    EXPECT_EQ(::access(path("o.nes").c_str(), F_OK), -1);
    EXPECT_EQ(device.stat("batches"), 0) << "the device was used";
}

}  // namespace
