#include "catalog/cartridge_tsv.h"
#include "catalog/crc_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/stream_contents.h"

namespace {

struct EntryCase {
    const char* what;
    std::string name;
    std::string header;
    CrcEntryOutcome outcome;
    std::int32_t mapper;
    std::int32_t prgSize;
    std::int32_t chrSize;
    std::int32_t mirroring;
    std::int32_t battery;
    const char* board;
};

std::string dataLine(const std::string& header)
{
    return "A2C2C172,D1628A60," + header;
}

}  // namespace

// Every header field a row takes, in iNES and NES 2.0 form, and the entries
// that cannot be rows.
TEST(CrcList, HeaderFieldsBecomeTheRow)
{
    using O = CrcEntryOutcome;
    const EntryCase cases[] = {
        {"NROM, vertical", "Game (USA).nes", "4E45531A020101080000000002000001", O::Row, 0, 32768, 8192, 2, 0,
         "nrom"},
        {"horizontal, lower-case hex", "Game (USA).NES", "4e45531a020100080000000002000001", O::Row, 0, 32768,
         8192, 1, 0, "nrom"},
        {"MMC1 switches mirroring; battery", "Golf (Japan).nes", "4E45531A100013080000700700000001", O::Row,
         1, 262144, 0, 0, 1, "sxrom"},
        {"four-screen wins over MMC3's switch", "Rad Racer II (USA).nes", "4E45531A040848080000000000000001",
         O::Row, 4, 65536, 65536, 4, 0, "txrom"},
        {"iNES 1.0 ignores byte 8 and 9", "Old.nes", "4E45531A0201700077F0000000000000", O::Row, 7, 32768,
         8192, 0, 0, "axrom"},
        {"NES 2.0 high size nibbles", "Big.nes", "4E45531A000020080011000000000001", O::Row, 2, 4194304,
         2097152, 1, 0, "uxrom"},
        {"exponent form: 8 KiB of PRG", "Tiny.nes", "4E45531A34010008000F000000000001", O::Row, 0, 8192, 8192,
         1, 0, "nrom"},
        {"exponent form: 4 KiB of PRG", "Tinier.nes", "4E45531A30010008000F000000000001", O::UnusableSizes, 0,
         0, 0, 0, 0, ""},
        {"no board for a shared number", "Multi.nes", "4E45531A100060080000000000000001", O::Row, 6, 262144,
         0, 1, 0, ""},
        {"mapper above 255", "Big Mapper.nes", "4E45531A1010F0080100000000000001", O::Row, 271, 262144,
         131072, 1, 0, ""},
        {"not a header", "Junk.nes", "00000000000000000000000000000000", O::Malformed, 0, 0, 0, 0, 0, ""},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        CartridgeRow row;
        std::string reason;
        ASSERT_EQ(crcListRow(c.name, dataLine(c.header), row, reason), c.outcome) << reason;
        if (c.outcome != O::Row) {
            EXPECT_FALSE(reason.empty());
            continue;
        }
        EXPECT_EQ(row.englishTitle, c.name.substr(0, c.name.size() - 4));
        EXPECT_EQ(row.year, "19??");
        EXPECT_EQ(row.publisher, ">");
        EXPECT_EQ(row.mapper, c.mapper);
        EXPECT_EQ(row.prgSize, c.prgSize);
        EXPECT_EQ(row.chrSize, c.chrSize);
        EXPECT_EQ(row.mirroring, c.mirroring);
        EXPECT_EQ(row.battery, c.battery);
        EXPECT_EQ(row.board, c.board);
        EXPECT_EQ(row.keyCrc, 0xD1628A60u);
        EXPECT_EQ(row.romCrc, 0xA2C2C172u);
        // Without CHR the whole checksum is the PRG's; with CHR neither part is known.
        EXPECT_EQ(row.prgCrc, c.chrSize == 0 ? 0xA2C2C172u : 0u);
        EXPECT_EQ(row.chrCrc, 0u);
        EXPECT_EQ(row.inesHeader.size(), 32u);
    }
}

// Entries are kept in the list's order, repeats of a key included; what is
// left out is counted, a malformed entry reported with its line, and an entry
// that repeats one of the earlier rows adds nothing.
TEST(CrcList, ReadsEntriesInOrderAndCountsWhatIsLeftOut)
{
    CartridgeRow earlier;
    std::string reason;
    ASSERT_EQ(crcListRow("Known.nes", "11111111,22222222,4E45531A020101080000000002000001", earlier, reason),
              CrcEntryOutcome::Row);
    std::istringstream in("\xEF\xBB\xBF"
                          "B (USA).nes\r\n"                                             // line 1
                          "33333333,44444444,4E45531A020101080000000002000001\r\n\r\n"  // 2, 3
                          "A (Japan).nes\n"                                             // 4
                          "55555555,44444444,4E45531A020101080000000002000001\n\n"      // 5, 6
                          "Known again.nes\n"                                           // 7
                          "11111111,22222222,4E45531A020101080000000002000001\n\n"      // 8, 9
                          "Wide.nes\n"                                                  // 10
                          "66666666,77777777,4E45531A1010F0080100000000000001\n\n"      // 11, 12
                          "Broken.nes\n"                                                // 13
                          "66666666,77777777\n\n"                                       // 14, 15
                          "Last without its line.nes\n");                               // 16
    const CrcListRows list = readCrcList(in, {earlier});
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].englishTitle, "B (USA)");
    EXPECT_EQ(list.rows[1].englishTitle, "A (Japan)");
    EXPECT_EQ(list.rows[2].englishTitle, "Wide") << "a mapper past 255 is kept";
    EXPECT_EQ(list.rows[2].mapper, 271);
    EXPECT_EQ(list.entries, 5);
    EXPECT_EQ(list.alreadyKnown, 1);
    ASSERT_EQ(list.problems.size(), 2u);
    EXPECT_EQ(list.problems[0].line, 14);
    EXPECT_EQ(list.problems[1].line, 16);
}

// The committed rows are what the converter makes of the list they name as
// their origin, after the hand-kept rows.
TEST(CrcList, CommittedRowsMatchTheList)
{
    std::ifstream handKept(KESTREL_SOURCE_DIR "/data/cartridges.tsv", std::ios::binary);
    const ParsedCartridgeFile earlier = parseCartridgeFile(handKept);
    ASSERT_TRUE(earlier.problems.empty());
    std::ifstream list(KESTREL_SHARED_DATA "/nes-crc-list.txt", std::ios::binary);
    ASSERT_TRUE(list) << "the list is read from " KESTREL_SHARED_DATA;
    const CrcListRows converted = readCrcList(list, earlier.rows);
    EXPECT_TRUE(converted.problems.empty());
    EXPECT_EQ(converted.entries, 7381);
    std::string expected = cartridgeTsvHeader() + "\n";
    for (const CartridgeRow& row : converted.rows)
        expected += formatCartridgeRow(row) + "\n";
    std::ifstream committed(KESTREL_SOURCE_DIR "/data/cartridges-crc-list.tsv", std::ios::binary);
    EXPECT_TRUE(expected == kestrel_test::stream_contents<std::string>(committed))
        << "run tools/convert_crc_list again (data/README.md)";
}
