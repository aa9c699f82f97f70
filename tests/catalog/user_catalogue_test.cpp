#include "catalog/cartridge_table.h"
#include "catalog/catalogue.h"
#include "crc_forge.h"
#include "test_files.h"
#include "catalog/user_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string header = cartridgeTsvHeader() + "\n";

std::string row(const std::string& title, const char* key, int mapper)
{
    return title + "\t1990\tHomebrew\t\tnrom\t1\t00000001\t32768\t00000002\t8192\t" + key + "\t" +
           std::to_string(mapper) + "\n";
}

// Each test starts and ends with the built-in rows alone and no
// KESTREL_CATALOG, whatever the test did to the process catalogue.
class UserCatalogue : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("KESTREL_CATALOG"); }
    void TearDown() override
    {
        unsetenv("KESTREL_CATALOG");
        processCatalogue().setUserRows({});
    }
    TempDir dir;
};

}  // namespace

TEST_F(UserCatalogue, RowsNextToTheExecutableAreSearchedAfterTheBuiltInOnes)
{
    dir.write("cartridges.tsv", header + row("My Homebrew", "0BADF00D", 30) +
                                    row("My Mario", "D79B6C3D", 77) +  // the key of a built-in row
                                    "broken line\n");
    const std::vector<CatalogueProblem> problems = loadUserCatalogue(dir.path());

    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(formatCatalogueProblem(problems[0]), dir.file("cartridges.tsv") + ":4: " + problems[0].reason);
    EXPECT_EQ(processCatalogue().size(), cartridgeTableSize + 2);

    CartridgeRecord found{};
    EXPECT_EQ(findCartridge(crc_forge::blockWithCrc(0x0BADF00Du).data(), found), 30);
    EXPECT_STREQ(found.englishTitle, "My Homebrew");
    EXPECT_EQ(findCartridge(crc_forge::blockWithCrc(0xD79B6C3Du).data(), found), 0);
    EXPECT_STREQ(found.englishTitle, "Super Mario Bros. (World)");
    int builtInMatches = 0;
    for (int i = 0; i < cartridgeTableSize; ++i)
        builtInMatches += cartridgeTable[i].keyCrc == 0xD79B6C3Du ? 1 : 0;
    EXPECT_EQ(processCatalogue().countKeyMatches(0xD79B6C3Du), builtInMatches + 1);
}

TEST_F(UserCatalogue, EnvironmentVariableWinsOverTheExecutableFolder)
{
    dir.write("cartridges.tsv", header + row("Beside the executable", "0BADF00D", 30));
    const std::string named =
        dir.write("elsewhere.tsv", header + row("Named by the variable", "0BADF00D", 31));
    setenv("KESTREL_CATALOG", named.c_str(), 1);

    EXPECT_EQ(userCataloguePath(dir.path()), named);
    EXPECT_TRUE(loadUserCatalogue(dir.path()).empty());
    CartridgeRecord found{};
    EXPECT_EQ(findCartridge(crc_forge::blockWithCrc(0x0BADF00Du).data(), found), 31);
}

TEST_F(UserCatalogue, OnlyANamedFileMustExist)
{
    EXPECT_TRUE(loadUserCatalogue(dir.path()).empty());
    EXPECT_EQ(processCatalogue().userRowCount(), 0);

    setenv("KESTREL_CATALOG", dir.file("missing.tsv").c_str(), 1);
    const std::vector<CatalogueProblem> problems = loadUserCatalogue(dir.path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 0);
    EXPECT_EQ(formatCatalogueProblem(problems[0]), dir.file("missing.tsv") + ": " + problems[0].reason);

    // A folder named by mistake is reported too, not read as an empty file.
    setenv("KESTREL_CATALOG", dir.path().c_str(), 1);
    const std::vector<CatalogueProblem> folder = loadUserCatalogue(dir.path());
    ASSERT_EQ(folder.size(), 1u);
    EXPECT_EQ(folder[0].line, 0);

    // So is a device node: /dev/zero would be read without end, and /dev/null
    // would pass for an empty catalogue.
    setenv("KESTREL_CATALOG", "/dev/null", 1);
    const std::vector<CatalogueProblem> device = loadUserCatalogue(dir.path());
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(formatCatalogueProblem(device[0]),
              "/dev/null: is not a regular file, not a cartridge catalogue");
}

TEST_F(UserCatalogue, LoadingAgainReplacesTheEarlierRows)
{
    dir.write("cartridges.tsv", header + row("Old", "0BADF00D", 30));
    loadUserCatalogue(dir.path());
    dir.write("cartridges.tsv", header + row("New", "0D15EA5E", 31));
    loadUserCatalogue(dir.path());

    EXPECT_EQ(processCatalogue().userRowCount(), 1);
    CartridgeRecord found{};
    EXPECT_EQ(findCartridge(crc_forge::blockWithCrc(0x0BADF00Du).data(), found), -1);
}
