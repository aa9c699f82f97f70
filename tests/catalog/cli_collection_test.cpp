// kestrel-cli catalog over a whole collection: folders and zip archives, DAT
// titles, the stable order, the merge into an existing catalogue and the
// report of keys that several rows share.
#include "catalog/cartridge_tsv.h"
#include "catalog/crc32.h"
#include "crc_forge.h"
#include "nes_images.h"
#include "test_files.h"
#include "tests/support/test_zip.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

std::string hex(std::uint32_t value, const char* format = "%08X")
{
    char text[9];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::uint32_t crcOf(const std::string& bytes)
{
    return crc32(bytes.data(), std::int64_t(bytes.size()));
}

// The row an image of nesImage() should give, worked out here from its bytes.
std::string row(const std::string& title, const std::string& image, int prgKiB, const std::string& board,
                int mapper, const std::string& yearAndPublisher = "19??\t>")
{
    const std::string prg = image.substr(16, std::size_t(prgKiB) * 1024);
    const std::string chr = image.substr(16 + prg.size());
    return title + "\t" + yearAndPublisher + "\t\t" + board + "\t2\t" + hex(crcOf(prg)) + "\t" +
           std::to_string(prg.size()) + "\t" + hex(crcOf(chr)) + "\t" + std::to_string(chr.size()) + "\t" +
           hex(crcOf(prg.substr(prg.size() - 8192))) + "\t" + std::to_string(mapper) + "\t" +
           std::to_string((image[6] & 0x02) ? 1 : 0) + "\t" + hex(crcOf(prg + chr)) + "\t\n";
}

const std::string header = cartridgeTsvHeader() + "\n";

// Runs in a folder of its own, with a data folder of its own, so that no DAT
// file of the machine's user is read.
class CliCollection : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
        std::filesystem::create_directories(dir.file("col/sub"));
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    CommandResult catalog(std::initializer_list<std::string> arguments) const
    {
        std::string command =
            "cd " + shellQuoted(dir.path()) + " && " + shellQuoted(KESTREL_CLI) + " catalog";
        for (const std::string& argument : arguments)
            command += " " + shellQuoted(argument);
        return runProgram("sh", {"-c", command});
    }

    TempDir dir;
};

// --output and --merge write as the jobs do: only a regular file the user
// may write, or a new name; a pipe, a folder or a read-only file is left as
// it was, with the reason.
TEST_F(CliCollection, OutputReplacesOnlyARegularFileTheUserMayWrite)
{
    dir.write("col/a.nes", nesImage(16, 8, 0, 71));
    ASSERT_EQ(::mkfifo(dir.file("pipe.tsv").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.tsv"));
    dir.write("kept.tsv", "mine\n");
    std::filesystem::permissions(dir.file("kept.tsv"), std::filesystem::perms(0444));
    const struct {
        const char* option;
        const char* target;
        const char* says;
    } cases[] = {
        {"--output", "pipe.tsv", "pipe.tsv: cannot write the catalogue: is not a regular file"},
        {"--output", "folder.tsv", "folder.tsv: cannot write the catalogue: is a folder"},
        {"--output", "kept.tsv", "kept.tsv: cannot write the catalogue: is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // The superuser may write any file, a read-only one included.
        if (::geteuid() == 0 && std::string(c.target) == "kept.tsv")
            continue;
        const CommandResult result = catalog({c.option, c.target, "col"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
    EXPECT_EQ(std::filesystem::status(dir.file("pipe.tsv")).type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.tsv")));
    EXPECT_EQ(readFile(dir.file("kept.tsv")), "mine\n");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".kestrel-"), std::string::npos) << entry.path();
}

}  // namespace

TEST_F(CliCollection, RowsComeSortedByTitleWhateverOrderTheImagesComeIn)
{
    const std::string zeta = nesImage(128, 128, 4, 11), alpha = nesImage(32, 8, 0, 12);
    const std::string beta = nesImage(128, 0, 1, 13), extra = nesImage(16, 8, 23, 14);
    dir.write("col/zeta.nes", zeta);
    dir.write("col/Alpha.nes", alpha);
    ASSERT_TRUE(test_zip::write(dir.file("col/sub/beta.zip"),
                                {{"beta.nes", beta}, {"alpha-again.nes", alpha}, {"readme.txt", "hello"}}));
    dir.write("col/broken.nes", "garbage");
    dir.write("extra.nes", extra);

    const CommandResult forward = catalog({"col", "extra.nes"});
    const CommandResult backward = catalog({"extra.nes", "col"});
    EXPECT_EQ(forward.exitCode, 1) << "a file was skipped";
    EXPECT_EQ(forward.out, row("Alpha", alpha, 32, "nrom", 0) + row("beta", beta, 128, "sxrom", 1) +
                               row("extra", extra, 16, "", 23) + row("zeta", zeta, 128, "txrom", 4));
    EXPECT_EQ(backward.out, forward.out);
    EXPECT_EQ(forward.err,
              "kestrel-cli catalog: col/broken.nes: not an iNES image (it does not start with \"NES\" "
              "and 0x1A)\n"
              "Files read:    5 (2 of them in 1 zip archive)\n"
              "Files skipped: 1\n"
              "Files ignored: 1, neither .nes nor .zip\n"
              "Rows written:  4 to standard output (1 duplicate image left out)\n"
              "Shared keys:   none\n");
}

// A DAT named with --dat comes before those of the data folder; an image no
// DAT knows keeps its file name.
TEST_F(CliCollection, DatFilesGiveTitleYearPublisherAndBoard)
{
    const std::string a = nesImage(32, 8, 0, 21), b = nesImage(16, 8, 0, 22), c = nesImage(16, 0, 0, 23);
    dir.write("col/a.nes", a);
    ASSERT_TRUE(test_zip::write(dir.file("col/sub/b.zip"), {{"b.nes", b}}));
    dir.write("col/c.nes", c);
    const auto entry = [](const std::string& name, const std::string& bytes, const std::string& more) {
        return "<game name=\"" + name + "\"" + more + "<rom name=\"" + name + ".nes\" size=\"" +
               std::to_string(bytes.size()) + "\" crc=\"" + hex(crcOf(bytes), "%08x") + "\"/></game>\n";
    };
    dir.write("given.dat",
              "<datafile>\n" +
                  entry("Game A (USA)", a.substr(16),
                        " board=\"NES-NROM-256\"><year>1987</year><manufacturer>Maker</manufacturer>") +
                  "</datafile>\n");
    std::filesystem::create_directories(dir.file("data/kestrel"));
    dir.write("data/kestrel/mine.dat", "<datafile>\n" + entry("Not This Name", a.substr(16), ">") +
                                           entry("Game B (Japan)", b, "><year>19xx</year>") +
                                           "</datafile>\n");

    const CommandResult result = catalog({"--dat", "given.dat", "col"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, row("c", c, 16, "nrom", 0) +
                              row("Game A (USA)", a, 32, "nes_nrom_256", 0, "1987\tMaker") +
                              row("Game B (Japan)", b, 16, "nrom", 0, "19??\t>"));
    EXPECT_NE(result.err.find("Rows written:  3 to standard output (2 titled from DAT files)\n"),
              std::string::npos)
        << result.err;
}

// The user's catalogue is theirs: its lines, edits and mistakes included,
// stay as they are, and only cartridges it lacks are added.
TEST_F(CliCollection, MergeAddsOnlyTheCartridgesTheCatalogueLacks)
{
    const std::string a = nesImage(32, 8, 0, 31), b = nesImage(16, 8, 0, 32), c = nesImage(16, 8, 0, 33);
    dir.write("col/a.nes", a);
    dir.write("col/b.nes", b);
    const CommandResult built = catalog({"--output", "mine.tsv", "col"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    ASSERT_EQ(readFile(dir.file("mine.tsv")),
              header + row("a", a, 32, "nrom", 0) + row("b", b, 16, "nrom", 0));

    // Edited by hand: a better title, and a line the program cannot read,
    // without a line end.
    const std::string edited =
        header + row("My Own Title", a, 32, "nrom", 0) + row("b", b, 16, "nrom", 0) + "broken";
    dir.write("mine.tsv", edited);
    dir.write("col/c.nes", c);
    const CommandResult merged = catalog({"--merge", "mine.tsv", "col"});
    EXPECT_EQ(merged.exitCode, 0) << merged.err;
    EXPECT_EQ(readFile(dir.file("mine.tsv")), edited + "\n" + row("c", c, 16, "nrom", 0));
    EXPECT_NE(merged.err.find("mine.tsv:4: expected 15 tab-separated fields (or 12 in the older form), found "
                              "1 (the line stays as it is)"),
              std::string::npos)
        << merged.err;
    EXPECT_NE(merged.err.find("Rows written:  1 added to mine.tsv (2 images already in mine.tsv)\n"),
              std::string::npos)
        << merged.err;

    const std::string before = readFile(dir.file("mine.tsv"));
    const CommandResult again = catalog({"--merge", "mine.tsv", "col"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(readFile(dir.file("mine.tsv")), before);
    EXPECT_NE(again.err.find("Rows written:  0 added to mine.tsv (3 images already in mine.tsv)\n"),
              std::string::npos)
        << again.err;

    const CommandResult fresh = catalog({"--merge", "new.tsv", "col/c.nes"});
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(readFile(dir.file("new.tsv")), header + row("c", c, 16, "nrom", 0));
}

// Rows appended to some other file would spoil it; the refusal comes before
// the collection is read.
TEST_F(CliCollection, MergeRefusesAFileThatIsNoCatalogue)
{
    dir.write("col/a.nes", nesImage(16, 8, 0, 41));
    const std::string notes = dir.write("notes.txt", "shopping list\nmilk\n");
    const CommandResult result = catalog({"--merge", "notes.txt", "col"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(readFile(notes), "shopping list\nmilk\n");
    EXPECT_EQ(result.err,
              "kestrel-cli catalog: notes.txt: is not a cartridge catalogue: its first line is not the "
              "header line naming the fields\n");
}

// A lookup returns the first row of a key: built-in rows, then the user's,
// then the rows added, so the report names them in that order.
TEST_F(CliCollection, KeysThatSeveralRowsShareAreNamedInLookupOrder)
{
    const auto forged = crc_forge::blockWithCrc(0x1F7E6A84u);  // the key of Contra (Jpn), a built-in row
    const std::string contraKey(forged.begin(), forged.end());
    const std::string sharedBank = nesImage(16, 0, 0, 51).substr(16, 8192);
    const std::string p = nesImage(32, 8, 0, 52, sharedBank), q = nesImage(64, 8, 0, 53, sharedBank);
    dir.write("col/p.nes", p);
    dir.write("col/q.nes", q);
    dir.write("col/forged.nes", nesImage(16, 8, 0, 54, contraKey));
    const std::string key = hex(crcOf(sharedBank));
    dir.write("mine.tsv", header + "Mine\t1990\t>\t\t\t0\t00000001\t16384\t00000000\t0\t" + key + "\t0\n");

    const CommandResult result = catalog({"--merge", "mine.tsv", "col"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("Shared keys:   2; a lookup returns the first row named:\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("  1F7E6A84  \"Contra (Jpn)\" (built-in), \"forged\"\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("  " + key + "  \"Mine\" (in mine.tsv), \"p\", \"q\"\n"), std::string::npos)
        << result.err;
}

TEST_F(CliCollection, WrongUsageAndUnusableFilesWriteNothing)
{
    dir.write("col/a.nes", nesImage(16, 8, 0, 61));
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{}, 2, "no file or folder given"},
        {{"--output", "x.tsv", "--merge", "y.tsv", "col"}, 2, "give one of them"},
        {{"col", "--dat"}, 2, "--dat needs a file"},
        {{"--frobnicate", "col"}, 2, "unknown option '--frobnicate'"},
        {{"--dat", "missing.dat", "col"}, 1, "missing.dat"},
        {{"--output", "no/such/folder/x.tsv", "col"}, 1, "no/such/folder/x.tsv: cannot write the catalogue"},
    };
    for (const auto& c : cases) {
        std::string command =
            "cd " + shellQuoted(dir.path()) + " && " + shellQuoted(KESTREL_CLI) + " catalog";
        for (const std::string& argument : c.arguments)
            command += " " + shellQuoted(argument);
        SCOPED_TRACE(command);
        const CommandResult result = runProgram("sh", {"-c", command});
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        if (c.exitCode == 2) {
            EXPECT_NE(result.err.find("usage: kestrel-cli catalog"), std::string::npos) << result.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.tsv")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("y.tsv")));
}
