// The built-in catalogue as a new user meets it, with the shipped programs
// only: a listed cartridge is named and dumped without options, a key that
// several differing rows share is refused with its candidates, the checksum
// after a dump names the exact row, and a public DAT and a newer list are
// read as they come.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

const std::string falling = std::string(KESTREL_TEST_ROMS) + "/homebrew/falling.nes";
const std::string fallingTitle = "Falling (World) (v1.1) (Aftermarket) (Unl)";

std::string crcHex(const Bytes& bytes, std::size_t from, std::size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08X", crc ^ 0xFFFFFFFFu);
    return text;
}

// A row as the public list gives it: whole-ROM checksum only.
std::string listRow(const std::string& title, int mapper, const std::string& prgSize,
                    const std::string& chrSize, int mirroring, const std::string& key,
                    const std::string& romCrc)
{
    return title + "\t19??\t>\t\t\t" + std::to_string(mirroring) + "\t00000000\t" + prgSize + "\t00000000\t" +
           chrSize + "\t" + key + "\t" + std::to_string(mapper) + "\t0\t" + romCrc + "\t\n";
}

const char header[] = "englishTitle\tyear\tpublisher\tlocalTitle\tboard\tmirroring\tprgCrc\tprgSize\tchrCrc\t"
                      "chrSize\tkeyCrc\tmapper\tbattery\tromCrc\tinesHeader\n";

}  // namespace

TEST(CliBuiltInCatalogue, ListedCartridgeIsNamedAndDumpedWithoutOptions)
{
    SimulatedDevice device;
    ASSERT_TRUE(device.mount(falling)) << device.error();
    const CliRun info = runCli({"info"});
    const std::string out = device.folder() + "/dump.nes";
    const CliRun dump = runCli({"dump", QString::fromStdString(out)});

    EXPECT_EQ(info.exitCode, 0) << info.err;
    // The row was converted from a list that names no year or publisher:
    // none is made up. The board's lines follow the sizes.
    EXPECT_NE(info.out.find("Description: " + fallingTitle +
                            "\nPRG Size: 32KB\nCHR Size: 8KB\nMapper: 0 (NROM)\nMirroring: horizontal\n"
                            "Battery: none\nBoard: nrom\n"),
              std::string::npos)
        << info.out;
    EXPECT_EQ(info.out.find("Year:"), std::string::npos) << info.out;
    EXPECT_EQ(info.out.find("Publisher:"), std::string::npos) << info.out;
    ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
    const Bytes image = readFile(out);
    EXPECT_EQ(romOf(image), romOf(readFile(falling)));
    // The whole image names the row, so the file carries the row's header
    // (NES 2.0: NROM, 2 x 16 KiB PRG, 1 x 8 KiB CHR, horizontal mirroring):
    // the reference file byte for byte.
    ASSERT_GE(image.size(), 16u);
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 16),
              (Bytes{'N', 'E', 'S', 0x1A, 2, 1, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0, 0x01}));
    EXPECT_NE(dump.out.find("Header: the reference header of " + fallingTitle + " from the catalogue.\n"),
              std::string::npos)
        << dump.out;
    EXPECT_NE(dump.out.find("Identified: " + fallingTitle + "\n"), std::string::npos) << dump.out;
}

// Rows that share the cartridge's key: when they differ in what a dump needs,
// nothing is dumped and each is listed with the options that dump it; those
// options then dump it, and the whole checksum names the row.
TEST(CliBuiltInCatalogue, SharedKeyWithDifferingRowsListsTheCandidates)
{
    SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "7"});
    ASSERT_FALSE(cart.empty()) << device.error();
    const Bytes image = readFile(cart);
    const std::string key = crcHex(image, 16 + 32768 - 8192, 8192);
    const std::string whole = crcHex(image, 16, image.size() - 16);
    const std::string catalogue = device.folder() + "/cartridges.tsv";
    ASSERT_TRUE(device.mount(cart)) << device.error();
    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);

    writeFile(catalogue, header + listRow("Twin (Japan)", 0, "32768", "8192", 2, key, "12345678") +
                             listRow("Twin (USA)", 0, "32768", "8192", 2, key, whole));
    const std::string agreed = device.folder() + "/agreed.nes";
    const CliRun agreeing = runCli({"dump", QString::fromStdString(agreed)});

    writeFile(catalogue, header + listRow("Twin (Japan)", 3, "32768", "16384", 1, key, "12345678") +
                             listRow("Twin (USA)", 0, "32768", "8192", 2, key, whole));
    const std::string refused = device.folder() + "/refused.nes";
    const CliRun refusing = runCli({"dump", QString::fromStdString(refused)});
    const std::string chosen = device.folder() + "/chosen.nes";
    const CliRun choosing = runCli({"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K", "--mirroring",
                                    "v", QString::fromStdString(chosen)});
    unsetenv("KESTREL_CATALOG");

    ASSERT_EQ(agreeing.exitCode, 0) << agreeing.err;
    EXPECT_NE(agreeing.out.find("Also matches 1 other cartridge in the database.\n"), std::string::npos)
        << agreeing.out;
    EXPECT_NE(agreeing.out.find("Identified: Twin (USA)\n"), std::string::npos) << agreeing.out;
    // The settings came from the first row; the whole checksum names the other.
    EXPECT_NE(agreeing.out.find("The dump is Twin (USA), not Twin (Japan) that the settings were taken from: "
                                "the two end with the same PRG bank.\n"),
              std::string::npos)
        << agreeing.out;
    EXPECT_EQ(romOf(readFile(agreed)), romOf(image));

    EXPECT_EQ(refusing.exitCode, 4);
    EXPECT_NE(refusing.err.find("2 cartridges of the catalogue end with this PRG bank, and they differ in "
                                "mapper, sizes or mirroring:\n"
                                "  Twin (Japan) (mapper 3, PRG 32K, CHR 16K): --mapper 3 --prg 32K --chr 16K "
                                "--mirroring h\n"
                                "  Twin (USA) (mapper 0, PRG 32K, CHR 8K): --mapper 0 --prg 32K --chr 8K "
                                "--mirroring v\n"),
              std::string::npos)
        << refusing.err;
    EXPECT_TRUE(readFile(refused).empty());

    ASSERT_EQ(choosing.exitCode, 0) << choosing.err;
    EXPECT_NE(choosing.out.find("Identified: Twin (USA)\n"), std::string::npos) << choosing.out;
    EXPECT_EQ(readFile(chosen), readFile(agreed));
}

// The real clrmamepro DAT of a whole set, named on the command line: its
// entries are headered, with the header of the list the built-in row comes
// from, which the dump's own header is not.
TEST(CliBuiltInCatalogue, HashReadsARealClrmameproDat)
{
    const std::string dat = std::string(KESTREL_SHARED_DATA) + "/nes-ines1-headers.clrmamepro.dat";
    const CliRun hash =
        runCli({"hash", "--dat", QString::fromStdString(dat), QString::fromStdString(falling)});
    EXPECT_EQ(hash.exitCode, 0) << hash.err;
    EXPECT_NE(hash.out.find("Identified: " + fallingTitle + "\n"), std::string::npos) << hash.out;
    EXPECT_NE(hash.out.find("nes-ines1-headers.clrmamepro.dat: matches \"" + fallingTitle + "\".\n"),
              std::string::npos)
        << hash.out;
}

// A newer list: only what the built-in table lacks becomes a row, and the
// same list merged again adds nothing.
TEST(CliBuiltInCatalogue, ImportedListAddsOnlyTheCartridgesTheTableLacks)
{
    SimulatedDevice device;
    const std::string list = device.folder() + "/nes.txt";
    writeFile(list,
              "Super Mario Bros. (World).nes\nD445F698,D79B6C3D,4E45531A020101080000000002000001\n\n"
              "New Game (World) (Aftermarket).nes\n0BADF00D,0D15EA5E,4E45531A020100080000000000000001\n\n"
              "Wide (Japan).nes\n3B4F32AB,9F3EDAEA,4E45531A1010F0080100000000000001\n\n");
    const std::string mine = device.folder() + "/mine.tsv";
    const CliRun first = runCli({"catalog", "--import-crc-list", QString::fromStdString(list), "--merge",
                                 QString::fromStdString(mine)});
    const CliRun again = runCli({"catalog", "--import-crc-list", QString::fromStdString(list), "--merge",
                                 QString::fromStdString(mine)});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const Bytes written = readFile(mine);
    EXPECT_EQ(
        std::string(written.begin(), written.end()),
        header +
            std::string("New Game (World) (Aftermarket)\t19??\t>\t\tnrom\t1\t00000000\t32768\t00000000\t"
                        "8192\t0D15EA5E\t0\t0\t0BADF00D\t4E45531A020100080000000000000001\n"
                        // A mapper past 255 is kept, with its NES 2.0 header.
                        "Wide (Japan)\t19??\t>\t\t\t1\t00000000\t262144\t00000000\t131072\t9F3EDAEA\t271\t0\t"
                        "3B4F32AB\t4E45531A1010F0080100000000000001\n"));
    EXPECT_NE(first.err.find("Entries read:  3\nRows written:  2 added to " + mine + "\n"), std::string::npos)
        << first.err;
    EXPECT_NE(first.err.find("1 known already (built-in or in " + mine + "), 0 with PRG under 8 KiB"),
              std::string::npos)
        << first.err;
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(readFile(mine), written);
    EXPECT_NE(again.err.find("Rows written:  0 added to"), std::string::npos) << again.err;
}
