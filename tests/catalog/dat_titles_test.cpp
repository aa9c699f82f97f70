// Titles for a collection's rows from DAT files: which entries know an
// image, which game wins, and how a DAT's texts are fitted to the rows.
#include "catalog/crc32.h"
#include "collection/dat_titles.h"
#include "nes_images.h"
#include "test_files.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const int kPrgKiB = 32;
const int kChrKiB = 8;
const std::string image = nesImage(kPrgKiB, kChrKiB, 0, 7);
const std::string romBytes = image.substr(16);
const std::string prgBytes = romBytes.substr(0, kPrgKiB * 1024);
const std::string chrBytes = romBytes.substr(kPrgKiB * 1024);

std::string hex(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string sha1Of(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}

// A <rom> entry for bytes; its size and SHA-1 can be given wrongly.
std::string rom(const std::string& bytes, std::size_t size = 0, const std::string& sha1 = {})
{
    return "<rom name=\"x.bin\" size=\"" + std::to_string(size != 0 ? size : bytes.size()) + "\" crc=\"" +
           hex(crc32(bytes.data(), std::int64_t(bytes.size()))) + "\" sha1=\"" +
           (sha1.empty() ? sha1Of(bytes) : sha1) + "\"/>";
}

std::string game(const std::string& name, const std::string& inside, const std::string& attributes = {})
{
    return "<game name=\"" + name + "\"" + attributes + ">" + inside + "</game>\n";
}

const DatTitle* lookUp(const DatTitles& titles)
{
    InesLayout layout;
    std::string error;
    EXPECT_TRUE(parseInesHeader(reinterpret_cast<const std::uint8_t*>(image.data()),
                                std::int64_t(image.size()), layout, error))
        << error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.data());
    const auto* prg = reinterpret_cast<const std::uint8_t*>(prgBytes.data());
    const auto* chr = reinterpret_cast<const std::uint8_t*>(chrBytes.data());
    return titles.find(
        bytes, layout,
        {crc32(prg, std::int64_t(prgBytes.size())), crc32(chr, std::int64_t(chrBytes.size()))});
}

class DatTitlesTest : public ::testing::Test {
protected:
    void add(DatTitles& titles, const std::string& games)
    {
        const std::string path =
            dir.write("set" + std::to_string(++count) + ".dat", "<datafile>\n" + games + "</datafile>\n");
        QString error;
        ASSERT_TRUE(titles.add(QString::fromStdString(path), error)) << error.toStdString();
    }

    TempDir dir;
    int count = 0;
};

}  // namespace

TEST_F(DatTitlesTest, AnImageIsKnownByItsRomItsHeaderedFileOrItsTwoParts)
{
    const std::string wrongSha1(40, 'a');
    const struct {
        const char* what;
        std::string entries;
        bool known;
    } cases[] = {
        {"PRG and CHR as one entry", rom(romBytes), true},
        {"the headered file", rom(image), true},
        {"PRG and CHR as two entries", rom(prgBytes) + rom(chrBytes), true},
        {"an entry without SHA-1",
         "<rom name=\"x\" size=\"" + std::to_string(romBytes.size()) + "\" crc=\"" +
             hex(crc32(romBytes.data(), std::int64_t(romBytes.size()))) + "\"/>",
         true},
        {"the same CRC-32 and another SHA-1", rom(romBytes, 0, wrongSha1), false},
        {"the same CRC-32 and another size", rom(romBytes, romBytes.size() + 1), false},
        {"PRG alone", rom(prgBytes), false},
        {"another game", rom(nesImage(kPrgKiB, kChrKiB, 0, 8).substr(16)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatTitles titles;
        add(titles, game("Known", c.entries));
        const DatTitle* found = lookUp(titles);
        EXPECT_EQ(found != nullptr, c.known);
        if (found != nullptr) {
            EXPECT_EQ(found->title, "Known");
        }
    }
}

TEST_F(DatTitlesTest, TheFirstDatAndTheFirstGameInItWin)
{
    const std::string first =
        game("Other", rom(prgBytes)) + game("First", rom(romBytes)) + game("Second", rom(image));
    const std::string second = game("Third", rom(romBytes));
    DatTitles inOrder;
    add(inOrder, first);
    add(inOrder, second);
    ASSERT_NE(lookUp(inOrder), nullptr);
    EXPECT_EQ(lookUp(inOrder)->title, "First");
    EXPECT_EQ(inOrder.gameCount(), 4);

    DatTitles reversed;
    add(reversed, second);
    add(reversed, first);
    ASSERT_NE(lookUp(reversed), nullptr);
    EXPECT_EQ(lookUp(reversed)->title, "Third");
}

// What a DAT writes is what ROM set projects write; the catalogue's fields
// have their own forms and limits.
TEST_F(DatTitlesTest, TextsAreFittedToTheCatalogueFields)
{
    const std::string longTitle = "Super Long Adventure " + std::string(70, 'x') + " (World)";
    const struct {
        const char* what;
        std::string name;
        std::string inside;
        std::string attributes;
        DatTitle expected;
    } cases[] = {
        {"name only", "Game (Japan)", "", "", {"Game (Japan)", "", "", ""}},
        {"description over name",
         "gm",
         "<description>Game (USA) (Rev 1)</description>",
         "",
         {"Game (USA) (Rev 1)", "", "", ""}},
        {"year and manufacturer",
         "G",
         "<year>1988</year><manufacturer>Konami</manufacturer>",
         "",
         {"G", "1988", "Konami", ""}},
        {"publisher over manufacturer",
         "G",
         "<manufacturer>Dev Co</manufacturer><publisher>Pub Co</publisher>",
         "",
         {"G", "", "Pub Co", ""}},
        {"unknown digits", "G", "<year>19xx</year>", "", {"G", "19??", "", ""}},
        {"uncertain year", "G", "<year>1991?</year>", "", {"G", "1991?", "", ""}},
        {"a date is no year", "G", "<year>1988-04-01</year>", "", {"G", "", "", ""}},
        {"long texts cut",
         "G",
         "<description>" + longTitle + "</description><manufacturer>" + std::string(40, 'p') +
             "</manufacturer>",
         "",
         {longTitle.substr(0, 81), "", std::string(28, 'p'), ""}},
        {"spaces and line breaks",
         "G",
         "<description>\n  Two   Words \n</description>",
         "",
         {"Two Words", "", "", ""}},
        {"board as printed", "G", "", " board=\"NES-TLROM\"", {"G", "", "", "nes_tlrom"}},
        {"board too long", "G", "", " board=\"Some Very Long Board Name\"", {"G", "", "", "some_very_long"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatTitles titles;
        add(titles, game(c.name, c.inside + rom(romBytes), c.attributes));
        const DatTitle* found = lookUp(titles);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->title, c.expected.title);
        EXPECT_EQ(found->year, c.expected.year);
        EXPECT_EQ(found->publisher, c.expected.publisher);
        EXPECT_EQ(found->board, c.expected.board);
    }
}
