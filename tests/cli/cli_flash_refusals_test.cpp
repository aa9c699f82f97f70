// kestrel-cli flash with the shipped scripts, for images that no board of
// their mapper can take: each is refused before any erase, without waiting
// for one, and the cartridge keeps what it held. The simulated chips never
// finish an erase, so a flash that waited would end only at the wait's
// limit. A header spoilt by an old tool's name still flashes its own mapper.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// An iNES image of the given mapper and sizes whose 256-byte blocks differ.
Bytes image(int mapper, int prgKib, int chrKib)
{
    Bytes bytes = {'N', 'E', 'S', 0x1A, static_cast<uint8_t>(prgKib / 16), static_cast<uint8_t>(chrKib / 8),
                   static_cast<uint8_t>((mapper & 0x0F) << 4), static_cast<uint8_t>(mapper & 0xF0),
                   0, 0, 0, 0, 0, 0, 0, 0};
    const size_t rom = static_cast<size_t>(prgKib + chrKib) * 1024;
    for (size_t i = 0; i < rom; ++i)
        bytes.push_back(static_cast<uint8_t>(i * 13 + (i >> 8) * 7 + 1));
    return bytes;
}

TEST(CliFlashRefusals, ImagesNoBoardOfTheirMapperHoldsAreRefusedBeforeAnyErase)
{
    SimulatedDevice device;
    struct Case {
        const char* name;
        const char* board;
        const char* held;  // make-cart sizes of what the board holds: mapper, PRG, CHR
        Bytes file;
        const char* says;
    } cases[] = {
        {"mapper 3 has no flash entry points", "flash-nrom", "0 32K 8K", image(3, 32, 8),
         "The mapper script has no function cpu_erase, which this job needs."},
        {"64 KiB NROM", "flash-nrom", "0 32K 8K", image(0, 64, 8), "65536 bytes was asked for"},
        {"PRG that is not a power of two", "flash-uxrom", "2 128K 0K", image(2, 48, 0),
         "49152 bytes was asked for"},
        {"1 MiB MMC3", "flash-txrom", "4 128K 128K", image(4, 1024, 8), "1048576 bytes was asked for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string held = c.held;
        const std::string mapper = held.substr(0, held.find(' '));
        const std::string prg = held.substr(held.find(' ') + 1, held.rfind(' ') - held.find(' ') - 1);
        const std::string chr = held.substr(held.rfind(' ') + 1);
        const std::string cart =
            device.make_cart({"--mapper", mapper, "--prg", prg, "--chr", chr, "--seed", "4"}, "held.nes");
        ASSERT_FALSE(cart.empty()) << device.error();
        const std::string file = device.folder() + "/game.nes";
        writeFile(file, c.file);
        ASSERT_TRUE(device.mount(cart, {"--board", c.board, "--erase-never-completes"})) << device.error();
        const CliRun run = runCli({"flash", QString::fromStdString(file)});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, c.says)) << run.err;
        EXPECT_FALSE(contains(run.out + run.err, "flashes no CHR")) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, "Nothing was erased or written: the cartridge holds what it held before."))
            << run.err;
        EXPECT_FALSE(contains(run.out, "Erase PRG finish.") || contains(run.out, "The erase has not ended"))
            << run.out;

        const std::string back = device.folder() + "/back.nes";
        const CliRun dump = runCli({"dump", "--mapper", QString::fromStdString(mapper), "--prg",
                                    QString::fromStdString(prg), "--chr", QString::fromStdString(chr),
                                    QString::fromStdString(back)});
        ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
        EXPECT_TRUE(romOf(readFile(back)) == romOf(readFile(cart))) << "the cartridge was touched";
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

// "DiskDude!" in bytes 7-15 would make an MMC3 image mapper 68, whose script
// cannot flash: byte 7 is that text, not the mapper's high nibble.
TEST(CliFlashRefusals, HeaderWithAnOldToolsNameFlashesItsOwnMapper)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--seed", "4"});
    ASSERT_FALSE(cart.empty()) << device.error();
    Bytes nes = image(4, 32, 8);
    const std::string text = "DiskDude!";
    std::copy(text.begin(), text.end(), nes.begin() + 7);
    const std::string file = device.folder() + "/game.nes";
    writeFile(file, nes);
    ASSERT_TRUE(device.mount(cart, {"--board", "flash-txrom", "--erase-ms", "0", "--prg-flash", "39SF010A",
                                    "--chr-flash", "39SF010A"}))
        << device.error();
    const CliRun run = runCli({"flash", "--verify", QString::fromStdString(file)});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "The cartridge holds the file.")) << run.out;
    ASSERT_TRUE(device.unmount()) << device.error();
}

}  // namespace
