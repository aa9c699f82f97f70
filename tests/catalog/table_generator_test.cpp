#include "catalog/cartridge_record.h"
#include "catalog/cartridge_tsv.h"
#include "test_files.h"

#include <gtest/gtest.h>

// Generated at build time from fixtures/awkward.tsv by the same tool and
// build rule as the built-in table.
extern const CartridgeRecord fixtureCartridgeTable[];
extern const int fixtureCartridgeTableSize;

namespace {

const std::string header = cartridgeTsvHeader() + "\n";
const std::string goodRow =
    "Contra (Jpn)\t1988\tKonami\t\tvrc2\t0\t919AC0FE\t131072\tC6172032\t131072\t1F7E6A84\t23\n";

CommandResult runGenerator(const std::string& input, const std::string& output)
{
    return runProgram(MAKE_CARTRIDGE_TABLE, {output, input});
}

}  // namespace

// Quotes, backslashes, "??", and digits right after escaped bytes are where a
// careless C string literal changes the bytes.
TEST(TableGenerator, CompiledTextsAreTheExactBytes)
{
    ASSERT_EQ(fixtureCartridgeTableSize, 2);
    const CartridgeRecord& first = fixtureCartridgeTable[0];
    EXPECT_STREQ(first.englishTitle, "Say \"Hi\" \\ back ?\?=slash");
    EXPECT_STREQ(first.year, "1991?");
    EXPECT_STREQ(first.publisher, "Q&A \"Soft\"");
    EXPECT_STREQ(first.localTitle, "\x81\x5C"
                                   "3");  // 乗 in GBK ends in a backslash byte
    EXPECT_EQ(first.mirroring, 1);
    EXPECT_EQ(first.keyCrc, 2u);

    const CartridgeRecord& second = fixtureCartridgeTable[1];
    EXPECT_STREQ(second.englishTitle, "Caf\xC3\xA9"
                                      "7 (Jpn)");  // stays UTF-8
    EXPECT_STREQ(second.localTitle, "\xA5\xB9\xA9\x60\xA5\xD1\xA9\x60\xA5\xDE\xA5\xEA\xA5\xAA\xA5\xD6"
                                    "\xA5\xE9\xA5\xB6\xA9\x60\xA5\xBA");
    EXPECT_STREQ(second.board, "txrom");
    EXPECT_EQ(second.mirroring, 4);
    EXPECT_EQ(second.prgCrc, 0xFFFFFFFFu);
    EXPECT_EQ(second.prgSize, 2097152);
    EXPECT_EQ(second.chrCrc, 0xABCDEF01u);
    EXPECT_EQ(second.chrSize, 2088960);
    EXPECT_EQ(second.mapper, 255);
}

TEST(TableGenerator, MalformedLineFailsWithItsLineNumberAndNoOutput)
{
    struct Case {
        const char* what;
        std::string content;
        int line;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"wrong header", "title\tyear\n" + goodRow, 1},
        {"bad checksum",
         header + goodRow +
             "Contra (Jpn)\t1988\tKonami\t\tvrc2\t0\t919AC0F\t131072\tC6172032\t131072"
             "\t1F7E6A84\t23\n",
         3},
        {"local title without GBK form",
         header + "Title (Jpn)\t1988\tKonami\t\xF0\x9F\x98\x80\tnrom\t0\t00000001\t16384"
                  "\t00000000\t0\t00000002\t0\n",
         2},
        {"blank lines still counted", header + "\r\n\r\n" + goodRow + "short\tline\r\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string input = dir.write("bad.tsv", c.content);
        const std::string output = dir.write("table.cpp", "stale output of an earlier run");
        const CommandResult result = runGenerator(input, output);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.err.find(input + ":" + std::to_string(c.line) + ": "), std::string::npos)
            << result.err;
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST(TableGenerator, WritesATableForAGoodFileAndFailsForAMissingOne)
{
    TempDir dir;
    const std::string output = dir.file("table.cpp");
    const CommandResult good = runGenerator(dir.write("good.tsv", header + goodRow), output);
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_NE(readFile(output).find("\"Contra (Jpn)\""), std::string::npos);

    const CommandResult missing = runGenerator(dir.file("missing.tsv"), dir.file("other.cpp"));
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("other.cpp")));
}
