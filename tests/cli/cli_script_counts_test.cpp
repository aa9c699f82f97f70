// A mapper script that returns without moving the whole image, or that
// catches a refused transfer and goes on, never ends in success: the job
// counts what each area received or sent. Broken scripts come through
// --scripts DIR, as a user's own would.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

std::string shippedScript(const char* name)
{
    std::ifstream in(std::string(KESTREL_MAPPER_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliScriptCounts : public ::testing::Test {
protected:
    void SetUp() override
    {
        scripts = device.folder() + "/scripts";
        ASSERT_EQ(std::system(("mkdir -p '" + scripts + "'").c_str()), 0);
    }

    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    SimulatedDevice device;
    std::string scripts;
};

TEST_F(CliScriptCounts, DumpAndRamJobsWhoseScriptMovesTooLittleFailAndSayHowMuch)
{
    const std::string cart = device.make_cart(
        {"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"}, "sxrom.nes");
    ASSERT_FALSE(cart.empty()) << device.error();
    const std::string sav = path("game.sav");
    writeFile(sav, Bytes(8192, 0x5A));
    ASSERT_TRUE(device.mount(cart, {"--sav", sav})) << device.error();
    const QString folder = QString::fromStdString(scripts);
    const QStringList dump = {"dump", "--scripts", folder, "--mapper", "1", "--prg", "32K", "--chr", "8K"};
    const QStringList readRam = {"read-ram", "--scripts", folder, "--mapper", "1", "--ram", "8K"};

    struct Case {
        const char* name;
        const char* script;
        QStringList args;
        bool writesFile;
        const char* says;
    } cases[] = {
        {"cpu_dump that does nothing",
         "function cpu_dump(d, s, t) {}\nfunction ppu_dump(d, s, t) { ppu_read(d, 0, s); }",
         dump,
         true,
         "The mapper script moved 0 of the 32768 bytes of PRG: 32768 bytes are missing."},
        {"the same with --verify",
         "function cpu_dump(d, s, t) {}\nfunction ppu_dump(d, s, t) { ppu_read(d, 0, s); }",
         QStringList(dump) << "--verify",
         true,
         "The mapper script moved 0 of the 32768 bytes of PRG: 32768 bytes are missing."},
        {"half the CHR",
         "function cpu_dump(d, s, t) { cpu_read(d, 0x8000, s); }\n"
         "function ppu_dump(d, s, t) { ppu_read(d, 0, s / 2); }",
         dump,
         true,
         "The mapper script moved 4096 of the 8192 bytes of CHR: 4096 bytes are missing."},
        {"PRG read twice runs into the CHR area",
         "function cpu_dump(d, s, t) { cpu_read(d, 0x8000, s); cpu_read(d, 0x8000, 0x2000); }\n"
         "function ppu_dump(d, s, t) { ppu_read(d, 0, s); }",
         dump,
         true,
         "The mapper script moved 40960 bytes of PRG, 8192 more than the image's 32768."},
        {"an error outside the image swallowed",
         "function cpu_dump(d, s, t) {\n"
         "  cpu_read(d, 0x8000, s);\n"
         "  try { cpu_read(d, 0x8000, 0x4000); } catch (e) {}\n"
         "}\n"
         "function ppu_dump(d, s, t) { ppu_read(d, 0, s); }",
         dump,
         true,
         "The mapper script tried to move bytes outside the image and went on"},
        {"read-ram with --verify and an empty ram_dump",
         "function ram_dump(d, s, t) {}",
         QStringList(readRam) << "--verify",
         true,
         "The mapper script moved 0 of the 8192 bytes of RAM: 8192 bytes are missing."},
        {"write-ram whose ram_dump writes nothing",
         "function ram_dump(d, s, t) {}",
         {"write-ram", "--scripts", folder, "--mapper", "1", "--ram", "8K"},
         false,
         "The mapper script moved 0 of the 8192 bytes of RAM: 8192 bytes are missing."},
    };
    const std::string save = path("in.sav");
    writeFile(save, Bytes(8192, 0x33));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(scripts + "/1.nut", c.script);
        const std::string out = path("out.bin");
        std::remove(out.c_str());
        const CliRun run = runCli(QStringList(c.args) << QString::fromStdString(c.writesFile ? out : save));
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, c.says)) << run.err;
        EXPECT_FALSE(contains(run.out, ">Success!")) << run.out;
        if (c.writesFile) {
            EXPECT_TRUE(readFile(out).empty()) << "a file was written";
            EXPECT_TRUE(contains(run.err, "No file was written.")) << run.err;
        }
    }
    ASSERT_TRUE(device.unmount()) << device.error();
}

// Without --verify nothing else reads the cartridge: the count is what
// tells a flash that left the chip erased from one that wrote it.
TEST_F(CliScriptCounts, FlashWhoseScriptSendsTooLittleFailsAndSaysWhatTheCartridgeHolds)
{
    const std::string old = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "3"},
                                             "old.nes");
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "game.nes");
    ASSERT_FALSE(old.empty() || image.empty()) << device.error();
    struct Case {
        const char* name;
        const char* flash;
        const char* says;
        const char* holds;
    } cases[] = {
        {"cpu_flash that sends nothing",
         "function cpu_flash(d, s, t) {}",
         "The mapper script moved 0 of the 32768 bytes of PRG: 32768 bytes are missing.",
         "The cartridge is partly written"},
        {"cpu_flash that sends half",
         "function cpu_flash(d, s, t) { tell_device_unlock_addresses(d); prg_flash(d, 0x8000, s / 2); }",
         "The mapper script moved 16384 of the 32768 bytes of PRG: 16384 bytes are missing.",
         "The cartridge is partly written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(scripts + "/0.nut", shippedScript("0.nut") + "\n" + c.flash + "\n");
        ASSERT_TRUE(device.mount(old, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
        const CliRun run = runCli({"flash", "--scripts", QString::fromStdString(scripts),
                                   QString::fromStdString(image)});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, c.says)) << run.err;
        EXPECT_TRUE(contains(run.err, c.holds)) << run.err;
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

}  // namespace
