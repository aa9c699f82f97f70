#include "catalog/cartridge_tsv.h"
#include "test_files.h"
#include "catalog/user_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/stream_contents.h"

namespace {

std::string rom(const char* relative)
{
    return std::string(KESTREL_TEST_ROMS) + "/" + relative;
}

}  // namespace

TEST(CliCatalog, BadFilesAreReportedAndTheOthersStillPrinted)
{
    TempDir dir;
    const std::string notARom = dir.write("notes.nes", "just some text");
    const std::string mismatch = rom("nes-test-roms/nes15-NTSC.nes");
    const CommandResult result = runProgram(KESTREL_CLI, {"catalog", rom("homebrew/falling.nes"), mismatch,
                                                          notARom, rom("nes-audio-tests/db_mmc5.nes")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "db_mmc5\t19??\t>\t\texrom\t1\t6F7970E6\t16384\t00000000\t0\t1CD93BF4\t5\t0\t6F7970E6\t\n"
              "falling\t19??\t>\t\tnrom\t1\tB304657E\t32768\t893DF74E\t8192\tE1DB89BF\t0\t0\tE3A1F780\t\n");
    EXPECT_NE(result.err.find(mismatch + ": the header implies 24592 bytes, but the file has 28688"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(notARom + ": not an iNES image"), std::string::npos) << result.err;
}

// What the command prints is meant to become a user catalogue as it stands.
TEST(CliCatalog, OutputWithHeaderIsAUserCatalogue)
{
    const CommandResult result =
        runProgram(KESTREL_CLI, {"catalog", "--header", rom("homebrew/hello_mmc3.nes"),
                                 rom("nes-test-roms/vaus-test.nes")});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    TempDir dir;
    std::vector<CartridgeRow> rows;
    EXPECT_TRUE(readUserCatalogue(dir.write("cartridges.tsv", result.out), true, rows).empty());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].englishTitle, "hello_mmc3");
    EXPECT_EQ(rows[0].mapper, 4);
    EXPECT_EQ(rows[1].englishTitle, "vaus-test");
}

// Old collections carry names in Latin-1 or GBK; on Linux a name is bytes,
// and those bytes must reach the file system as they came, whether the names
// are given or found in a folder (itself named in Latin-1).
TEST(CliCatalog, NamesThatAreNotUtf8AreOpenedAsTheyCame)
{
    TempDir dir;
    std::ifstream in(rom("homebrew/falling.nes"), std::ios::binary);
    const std::string image = kestrel_test::stream_contents<std::string>(in);
    ASSERT_FALSE(image.empty());
    std::filesystem::create_directory(dir.file("\xc0lbum"));
    const std::string latin1 = dir.write("\xc0lbum/caf\xe9.nes", image);
    const std::string gbk = dir.write("\xc0lbum/\xd3\xce\xcf\xb7.nes", image);
    for (const CommandResult& result : {runProgram(KESTREL_CLI, {"catalog", latin1, gbk}),
                                        runProgram(KESTREL_CLI, {"catalog", dir.file("\xc0lbum")})}) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err.find("kestrel-cli catalog: "), std::string::npos)
            << "no file skipped: " << result.err;
        // The same cartridge twice: one row, and both files read.
        EXPECT_NE(result.err.find("Files read:    2\n"), std::string::npos) << result.err;
        const std::string row =
            "\t19??\t>\t\tnrom\t1\tB304657E\t32768\t893DF74E\t8192\tE1DB89BF\t0\t0\tE3A1F780\t\n";
        EXPECT_EQ(result.out.size() - result.out.find('\t'), row.size()) << result.out;
    }
}

TEST(CliCatalog, NoFilesIsAUsageError)
{
    const CommandResult result = runProgram(KESTREL_CLI, {"catalog"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("usage"), std::string::npos);
}
