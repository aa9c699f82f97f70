#include "catalog/cartridge_tsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <streambuf>

namespace {

// The older form ends after mapper; the current one adds battery, the
// checksum of PRG and CHR together and the source's header.
const std::string legacyLine =
    "Contra (Jpn)\t1988\tKonami\t\xE9\xAD\x82\xE6\x96\x97\xE7\xBD\x97\tvrc2\t0\t919AC0FE\t131072\t"
    "C6172032\t131072\t1F7E6A84\t23";
const std::string goodLine = legacyLine + "\t0\tB27B8CF4\t4E45531A081070183000000000000001";

// goodLine with field number `field` replaced.
std::string withField(int field, const std::string& value)
{
    std::vector<std::string> fields;
    std::stringstream in(goodLine);
    std::string part;
    while (std::getline(in, part, '\t'))
        fields.push_back(part);
    fields[static_cast<std::size_t>(field)] = value;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + fields[i];
    return line;
}

}  // namespace

TEST(CartridgeTsv, ReadsARowAndWritesItBackUnchanged)
{
    CartridgeRow row;
    std::string reason;
    ASSERT_TRUE(parseCartridgeRow(goodLine, row, reason)) << reason;
    EXPECT_EQ(row.englishTitle, "Contra (Jpn)");
    EXPECT_EQ(row.localTitleGbk, "\xBB\xEA\xB6\xB7\xC2\xDE");  // 魂斗罗 in GBK
    EXPECT_EQ(row.prgCrc, 0x919AC0FEu);
    EXPECT_EQ(row.chrSize, 131072);
    EXPECT_EQ(row.keyCrc, 0x1F7E6A84u);
    EXPECT_EQ(row.mapper, 23);
    EXPECT_EQ(row.romCrc, 0xB27B8CF4u);
    EXPECT_EQ(formatCartridgeRow(row), goodLine);
}

// A row of the older form gets its whole-ROM checksum from the PRG and CHR
// ones, and is written back in the current form.
TEST(CartridgeTsv, ReadsTheOlderFormWithoutTheLastThreeFields)
{
    CartridgeRow row;
    std::string reason;
    ASSERT_TRUE(parseCartridgeRow(legacyLine, row, reason)) << reason;
    EXPECT_EQ(row.romCrc, 0xB27B8CF4u);
    EXPECT_EQ(row.battery, 0);
    EXPECT_EQ(row.inesHeader, "");
    EXPECT_EQ(formatCartridgeRow(row), legacyLine + "\t0\tB27B8CF4\t");
    std::string legacyHeader = cartridgeTsvHeader();
    legacyHeader.resize(legacyHeader.find("\tbattery"));
    std::istringstream in(legacyHeader + "\n" + legacyLine + "\n");
    const ParsedCartridgeFile parsed = parseCartridgeFile(in);
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.rows.size(), 1u);
}

TEST(CartridgeTsv, AcceptsTheEdgesOfEachField)
{
    const std::pair<int, std::string> cases[] = {
        {1, "19??"},
        {1, "1991?"},
        {2, ">"},
        {3, ""},
        {4, ""},
        {5, "4"},
        {13, "b27b8cf4"},
        {7, "8192"},
        {11, "0"},
        {11, "255"},
        {11, "4095"},
        {0, std::string(127, 'x')},
        {12, "1"},
        {14, ""},
        {14, "4e45531a081070183000000000000001"},
        {0, "Pok\xC3\xA9mon"},
    };
    for (const auto& c : cases) {
        CartridgeRow row;
        std::string reason;
        EXPECT_TRUE(parseCartridgeRow(withField(c.first, c.second), row, reason))
            << "field " << c.first << " = \"" << c.second << "\": " << reason;
    }
    // 69 characters of two GBK bytes each: exactly the longest local title.
    std::string longest;
    for (int i = 0; i < 69; ++i)
        longest += "\xE9\xAD\x82";
    CartridgeRow row;
    std::string reason;
    EXPECT_TRUE(parseCartridgeRow(withField(3, longest), row, reason)) << reason;
    EXPECT_EQ(row.localTitleGbk.size(), 138u);
}

TEST(CartridgeTsv, RefusesMalformedRowsNamingTheField)
{
    struct Case {
        std::string line;
        const char* reasonPart;
    };
    std::string tooLongLocal;
    for (int i = 0; i < 70; ++i)
        tooLongLocal += "\xE9\xAD\x82";
    const Case cases[] = {
        {"Contra (Jpn)\t1988\tKonami", "found 3"},
        {goodLine + "\t", "found 16"},
        {withField(0, ""), "englishTitle"},
        {withField(0, std::string(128, 'x')), "englishTitle"},
        {withField(0, "Bad\xFFUTF-8"), "englishTitle: not valid UTF-8"},
        {withField(0, "Over\xC0\xAFlong"), "englishTitle: not valid UTF-8"},
        {withField(0, "Bell\x07"), "englishTitle: contains a control character"},
        {withField(1, "88"), "year"},
        {withField(1, "19x8"), "year"},
        {withField(1, "1988??"), "year"},
        {withField(2, ""), "publisher"},
        {withField(2, std::string(29, 'p')), "publisher"},
        {withField(3, "\xF0\x9F\x98\x80"), "localTitle"},  // an emoji: GBK cannot hold it
        {withField(3, tooLongLocal), "localTitle: 140 bytes"},
        {withField(4, "TxROM"), "board"},
        {withField(4, "a_very_long_board"), "board"},
        {withField(5, "3"), "mirroring"},
        {withField(5, "5"), "mirroring"},
        {withField(5, "-1"), "mirroring"},
        {withField(6, "919AC0F"), "prgCrc"},
        {withField(6, "0x919AC0"), "prgCrc"},
        {withField(6, "919AC0FG"), "prgCrc"},
        {withField(7, "131073"), "prgSize: 131073 is not a whole number of KiB"},
        {withField(7, "0"), "prgSize"},
        {withField(7, "-131072"), "prgSize"},
        {withField(7, "4294967296"), "prgSize"},
        {withField(7, " 131072"), "prgSize"},
        {withField(9, "0"), "chrCrc: must be 00000000"},
        {withField(10, ""), "keyCrc"},
        {withField(11, "4096"), "mapper"},
        {withField(11, "4a"), "mapper"},
        {withField(12, "2"), "battery"},
        {withField(13, "B27B8CF5"), "romCrc: B27B8CF5 is not the CRC-32 of PRG and CHR"},
        {withField(14, "4E45531A0810701830000000000000"), "inesHeader"},
        {withField(14, "00000000081070183000000000000001"), "inesHeader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CartridgeRow row;
        row.englishTitle = "untouched";
        std::string reason;
        EXPECT_FALSE(parseCartridgeRow(c.line, row, reason));
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
        EXPECT_EQ(row.englishTitle, "untouched");
    }
}

TEST(CartridgeTsv, FileReportsEachBadLineWithItsNumberAndKeepsTheRest)
{
    const std::string header = cartridgeTsvHeader();
    std::istringstream in("\xEF\xBB\xBF" + header + "\r\n" +  // BOM and CR-LF from a Windows editor
                          withField(0, "First") + "\r\n" +    // line 2
                          "\n" +                              // line 3: blank, ignored
                          withField(11, "5000") + "\n" +      // line 4: bad
                          withField(0, "Second") + "\n" +     // line 5
                          "not a row\n" +                     // line 6: bad
                          withField(0, "Third"));             // line 7, no line end
    const ParsedCartridgeFile parsed = parseCartridgeFile(in);
    EXPECT_TRUE(parsed.headerSeen);
    ASSERT_EQ(parsed.rows.size(), 3u);
    EXPECT_EQ(parsed.rows[0].englishTitle, "First");
    EXPECT_EQ(parsed.rows[1].englishTitle, "Second");
    EXPECT_EQ(parsed.rows[2].englishTitle, "Third");
    ASSERT_EQ(parsed.problems.size(), 2u);
    EXPECT_EQ(parsed.problems[0].line, 4);
    EXPECT_NE(parsed.problems[0].reason.find("mapper"), std::string::npos);
    EXPECT_EQ(parsed.problems[1].line, 6);
}

TEST(CartridgeTsv, FileWithoutItsHeaderLosesOnlyTheFirstLine)
{
    std::istringstream in(withField(0, "First") + "\n" + withField(0, "Second") + "\n");
    const ParsedCartridgeFile parsed = parseCartridgeFile(in);
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0].line, 1);
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0].englishTitle, "Second");
}

namespace {

// `limit` bytes of `fill`, served without being stored: stands for /dev/zero
// or a huge file, and counts how much the reader took.
class EndlessBuffer : public std::streambuf {
public:
    EndlessBuffer(char fill, std::size_t limit) : limit_(limit) { chunk_.fill(fill); }
    std::size_t served() const { return served_; }

protected:
    int_type underflow() override
    {
        if (served_ >= limit_)
            return traits_type::eof();
        const std::size_t n = std::min(chunk_.size(), limit_ - served_);
        served_ += n;
        setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::array<char, 4096> chunk_{};
    std::size_t limit_;
    std::size_t served_ = 0;
};

}  // namespace

// A line that never ends, or a file of nothing but line ends, is cut off at
// the file bound with a problem instead of being read (and held) whole.
TEST(CartridgeTsv, FileIsReadNoFurtherThanItsBound)
{
    for (const char fill : {'x', '\n'}) {
        EndlessBuffer endless(fill, 4 * maxCartridgeFileBytes);
        std::istream in(&endless);
        const ParsedCartridgeFile parsed = parseCartridgeFile(in);
        EXPECT_LE(endless.served(), maxCartridgeFileBytes + 4096) << int(fill);
        ASSERT_FALSE(parsed.problems.empty()) << int(fill);
        EXPECT_NE(parsed.problems.back().reason.find("larger than"), std::string::npos)
            << parsed.problems.back().reason;
        EXPECT_TRUE(parsed.rows.empty());
    }
}

TEST(CartridgeTsv, OverlongLineIsOneProblemAndTheRowsAfterItStay)
{
    std::istringstream in(cartridgeTsvHeader() + "\n" + std::string(maxCartridgeLineBytes + 1, 'x') + "\n" +
                          withField(0, "After") + "\n");
    const ParsedCartridgeFile parsed = parseCartridgeFile(in);
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0].line, 2);
    EXPECT_NE(parsed.problems[0].reason.find("longer than"), std::string::npos) << parsed.problems[0].reason;
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0].englishTitle, "After");
}
