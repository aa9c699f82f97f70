// A catalogue built by kestrel-cli catalog from a user's collection is what
// "Info" and a dump without --mapper then use: the whole road, from a folder
// with a zip archive and a DAT file to the cartridge in a simulated device.
#include "cli_process.h"
#include "tests/support/simulated_device.h"
#include "tests/support/test_zip.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

// A reference CRC-32, bit by bit as the standard defines it, for the DAT.
std::string crcHex(const Bytes& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc ^ 0xFFFFFFFFu);
    return text;
}

std::string asText(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(CliCatalogInfo, CartridgeIsIdentifiedFromACatalogueBuiltFromACollection)
{
    SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K"}, "cart.nes");
    // Other seeds: the same one would give the same last bank, and so the
    // same key, to every cartridge of a PRG size.
    const std::string other =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "2"}, "other.nes");
    const std::string third =
        device.make_cart({"--mapper", "2", "--prg", "128K", "--chr", "0", "--seed", "3"}, "third.nes");
    ASSERT_FALSE(cart.empty() || other.empty() || third.empty()) << device.error();

    const std::string collection = device.folder() + "/collection";
    std::filesystem::create_directories(collection + "/zipped");
    std::filesystem::copy_file(third, collection + "/third.nes");
    ASSERT_TRUE(test_zip::write(collection + "/zipped/games.zip", {{"Cart.nes", asText(readFile(cart))},
                                                                   {"Other.nes", asText(readFile(other))}}));
    const Bytes rom = romOf(readFile(cart));
    const std::string dat = device.folder() + "/games.dat";
    writeFile(dat, "<datafile><game name=\"Test Cartridge (USA)\"><year>1991</year>"
                   "<manufacturer>Testworks</manufacturer><rom name=\"Test Cartridge (USA).nes\" size=\"" +
                       std::to_string(rom.size()) + "\" crc=\"" + crcHex(rom) + "\"/></game></datafile>\n");
    const std::string catalogue = device.folder() + "/cartridges.tsv";
    setenv("XDG_DATA_HOME", (device.folder() + "/data").c_str(), 1);
    const CliRun built = runCli({"catalog", "--dat", QString::fromStdString(dat), "--output",
                                 QString::fromStdString(catalogue), QString::fromStdString(collection)});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    EXPECT_NE(built.err.find("Rows written:  3 to " + catalogue +
                             " (1 titled from DAT files)\nShared keys:   none\n"),
              std::string::npos)
        << built.err;

    ASSERT_TRUE(device.mount(cart)) << device.error();
    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);
    const CliRun info = runCli({"info"});
    const CliRun json = runCli({"info", "--json"});
    const std::string out = device.folder() + "/dump.nes";
    const CliRun dump = runCli({"dump", QString::fromStdString(out)});
    unsetenv("KESTREL_CATALOG");
    unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("--Cartridge information--\nDescription: Test Cartridge (USA)\nYear: 1991\n"
                            "Publisher: Testworks\nPRG Size: 128KB\nCHR Size: 128KB\n"),
              std::string::npos)
        << info.out;
    EXPECT_EQ(info.out.find("Also matches"), std::string::npos) << info.out;

    // The same findings for a program to read.
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject found = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(found.value("status").toString(), "found") << json.out;
    EXPECT_TRUE(found.value("simulated").toBool());
    const QJsonObject row = found.value("cartridge").toObject();
    EXPECT_EQ(row.value("title").toString(), "Test Cartridge (USA)");
    EXPECT_EQ(row.value("year").toString(), "1991");
    EXPECT_EQ(row.value("mapper").toInt(), 4);
    EXPECT_EQ(row.value("prg_size").toInt(), 128 * 1024);
    EXPECT_EQ(row.value("chr_size").toInt(), 128 * 1024);
    EXPECT_FALSE(row.value("battery").toBool());
    EXPECT_EQ(row.value("rom_crc32").toString().toLower().toStdString(), crcHex(rom));
    ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
    EXPECT_EQ(romOf(readFile(out)), rom) << "mapper 4 and the sizes came from the built row";
}
