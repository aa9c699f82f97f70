// The sizes a script declares: read without a device, checked against a
// job's sizes, and refused in one line that names the sizes there are.
#include "recording_board.h"

#include "jobs/script_sizes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace jobs_test;

class ScriptSizesTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path;
    QString reason;
    ScriptSizes sizes;

    bool read(const std::string& text)
    {
        path = folder.filePath("mapper.nut");
        EXPECT_TRUE(writeText(path, text));
        return read_script_sizes(path, sizes, reason);
    }
};

const char kTwoBoards[] = R"(
SIZES <- [
    { prg = [0x8000, 0x20000], chr = [0, 0x2000], ram = [0x2000] },
    { prg = [0x20000, 0x40000], chr = [0x20000], submapper = [1, 2] }
];
function cpu_dump(d, prg, unused) {}
)";

TEST_F(ScriptSizesTest, BoardsAcceptTheirOwnCombinationsOnly)
{
    ASSERT_TRUE(read(kTwoBoards)) << reason.toStdString();
    EXPECT_TRUE(sizes.declared);
    struct Case {
        int32_t prg, chr, submapper;
        bool accepted;
    };
    const Case cases[] = {
        {0x8000, 0, 0, true},         {0x8000, 0x2000, 0, true},   {0x20000, 0x2000, 0, true},
        {0x20000, 0x20000, 0, false},  // the second board is for submappers 1 and 2 only
        {0x20000, 0x20000, 1, true},  {0x8000, 0x20000, 1, false},  // PRG and CHR of different boards
        {0x40000, 0x20000, 2, true},  {0x10000, 0x2000, 0, false}, {0x8000, 0x4000, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizes.acceptsRom(c.prg, c.chr, c.submapper), c.accepted)
            << c.prg << " " << c.chr << " " << c.submapper;
    EXPECT_EQ(sizes.prgSizes(0), (std::vector<int32_t>{0x8000, 0x20000}));
    EXPECT_EQ(sizes.prgSizes(1), (std::vector<int32_t>{0x8000, 0x20000, 0x40000}));
    EXPECT_EQ(sizes.chrSizes(0x40000, 1), (std::vector<int32_t>{0x20000}));
    EXPECT_EQ(sizes.chrSizes(0x20000, 1), (std::vector<int32_t>{0, 0x2000, 0x20000}));
    EXPECT_TRUE(sizes.acceptsRam(0x2000));
    EXPECT_FALSE(sizes.acceptsRam(0x8000));
}

TEST_F(ScriptSizesTest, RefusalsNameTheSizesAllowed)
{
    ASSERT_TRUE(read(kTwoBoards)) << reason.toStdString();
    EXPECT_EQ(dump_size_refusal(sizes, 7, 0x8000, 0x2000), QString());
    EXPECT_EQ(dump_size_refusal(sizes, 7, 0x4000, 0).toStdString(),
              "Mapper 7 takes a PRG ROM of 32 KiB, 128 KiB; 16 KiB is not one of them.");
    EXPECT_EQ(dump_size_refusal(sizes, 7, 0x20000, 0x20000).toStdString(),
              "Mapper 7 with 128 KiB of PRG ROM takes a CHR ROM of none (CHR RAM), 8 KiB; 128 KiB is not "
              "one of them. Submapper 1 or 2 takes these sizes.");
    EXPECT_EQ(dump_size_refusal(sizes, 7, 0x40000, 0x20000).toStdString(),
              "Mapper 7 takes a PRG ROM of 32 KiB, 128 KiB; 256 KiB is not one of them. Submapper 1 or 2 "
              "takes these sizes.");
    EXPECT_EQ(dump_size_refusal(sizes, 7, 0x40000, 0x20000, 2).toStdString(), "");
    EXPECT_EQ(dump_size_refusal(sizes, 7, 0x40000, 0x40000, 1).toStdString(),
              "Mapper 7 with 256 KiB of PRG ROM takes a CHR ROM of 128 KiB; 256 KiB is not one of them.");
    EXPECT_EQ(ram_size_refusal(sizes, 7, 0x8000).toStdString(),
              "Mapper 7 takes a save RAM of 8 KiB; 32 KiB is not one of them.");
    // The board's name, where the script keeps one, says which board it is.
    ASSERT_TRUE(read("const BOARD = \"UxROM\"; SIZES <- { prg = [0x200000], chr = [0] };"));
    EXPECT_EQ(ram_size_refusal(sizes, 2, 0x2000).toStdString(),
              "Mapper 2 (UxROM) has no save RAM that its script can reach.");
    EXPECT_EQ(dump_size_refusal(sizes, 2, 0x100000, 0).toStdString(),
              "Mapper 2 (UxROM) takes a PRG ROM of 2 MiB; 1 MiB is not one of them.");
}

// The top level sees the job's SUBMAPPER, as in a job, and may declare by it.
TEST_F(ScriptSizesTest, TheTopLevelSeesTheSubmapper)
{
    path = folder.filePath("mapper.nut");
    ASSERT_TRUE(writeText(path, "SIZES <- { prg = [SUBMAPPER == 1 ? 0x40000 : 0x8000], chr = [0] };"));
    ASSERT_TRUE(read_script_sizes(path, sizes, reason, 1)) << reason.toStdString();
    EXPECT_EQ(sizes.prgSizes(1), (std::vector<int32_t>{0x40000}));
    ASSERT_TRUE(read_script_sizes(path, sizes, reason)) << reason.toStdString();
    EXPECT_EQ(sizes.prgSizes(), (std::vector<int32_t>{0x8000}));
}

TEST_F(ScriptSizesTest, AScriptWithoutSizesTakesAnySize)
{
    ASSERT_TRUE(read("function cpu_dump(d, prg, unused) {}"));
    EXPECT_FALSE(sizes.declared);
    EXPECT_TRUE(sizes.acceptsRom(0x4000, 0x2000));
    EXPECT_TRUE(sizes.acceptsRam(0x2000));
    EXPECT_EQ(dump_size_refusal(sizes, 0, 0x4000, 0x2000), QString());
}

TEST_F(ScriptSizesTest, BrokenScriptsAndDeclarationsAreRefusedWithTheReason)
{
    struct Case {
        const char* script;
        const char* reason;
    };
    const Case cases[] = {
        {"SIZES <- 5;", "a board's sizes are not a table"},
        {"SIZES <- [];", "the list of boards is empty"},
        {"SIZES <- { prg = \"32K\", chr = [0] };", "prg is not a list of sizes"},
        {"SIZES <- { prg = [], chr = [0] };", "prg lists no PRG size"},
        {"SIZES <- { prg = [0x8000, 0], chr = [0] };", "prg lists no PRG size, or a size of 0"},
        {"SIZES <- { prg = [0x8000] };", "chr lists no CHR size"},
        {"SIZES <- { prg = [0x8000], chr = [-8192] };", "chr holds something that is not a size"},
        {"SIZES <- { prg = [0x8000], chr = [0], ram = [8.0] };", "ram holds something that is not a size"},
        {"SIZES <- { prg = [0x8000], chr = [0] }; cpu_write(null, 0x8000, 0);", "does not load: "},
        {"SIZES <- { prg = [0x8000], chr = [0] ;", "does not load: line 1"},
        {"SIZES <- { prg = [0x8000], chr = [0] }; while (true) {}", "did not finish its top level"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(read(c.script)) << c.script;
        EXPECT_NE(reason.toStdString().find(c.reason), std::string::npos) << c.script << "\n"
                                                                          << reason.toStdString();
        EXPECT_FALSE(sizes.declared);
    }
    const QString missing = folder.filePath("none.nut");
    EXPECT_FALSE(read_script_sizes(missing, sizes, reason));
    EXPECT_EQ(reason, "Not exists script file : " + missing);
}

}  // namespace
