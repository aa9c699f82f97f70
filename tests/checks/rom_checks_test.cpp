#include "catalog/catalogue.h"
#include "catalog/crc32.h"
#include "checks/dat_file.h"
#include "checks/rom_checks.h"
#include "tests/catalog/test_files.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Every 256-byte block differs from every other, and seeds keep images
// apart, so a part taken from the wrong offset never has the right checksum.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + seed * 13 + (i >> 8) * 31 + (i >> 16));
    return bytes;
}

QByteArray inesHeader(int prgUnits, int chrUnits, bool trainer = false)
{
    QByteArray header("NES\x1A", 4);
    header += char(prgUnits);
    header += char(chrUnits);
    header += char(trainer ? 0x04 : 0x00);
    header += QByteArray(9, '\0');
    return header;
}

QByteArray image(const QByteArray& prg, const QByteArray& chr)
{
    return inesHeader(prg.size() / 16384, chr.size() / 8192) + prg + chr;
}

QString crcText(const QByteArray& bytes)
{
    return QStringLiteral("%1")
        .arg(crc32(bytes.constData(), bytes.size()), 8, 16, QLatin1Char('0'))
        .toUpper();
}

QString sha1Text(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString romEntry(const QString& name, const QByteArray& bytes, bool withSha1 = true)
{
    return QStringLiteral("    <rom name=\"%1\" size=\"%2\" crc=\"%3\"%4/>\n")
        .arg(name)
        .arg(bytes.size())
        .arg(crcText(bytes).toLower())
        .arg(withSha1 ? QStringLiteral(" sha1=\"%1\"").arg(sha1Text(bytes)) : QString());
}

QString game(const QString& name, const QString& roms)
{
    return QStringLiteral("  <game name=\"%1\">\n    <description>%1</description>\n%2  </game>\n")
        .arg(name, roms);
}

std::string datFile(const QString& games)
{
    return (QStringLiteral("<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE datafile PUBLIC \"-//Logiqx//DTD ROM Management Datafile//EN\" "
                           "\"http://www.logiqx.com/Dats/datafile.dtd\">\n"
                           "<datafile>\n  <header><name>Test set</name></header>\n") +
            games + QStringLiteral("</datafile>\n"))
        .toStdString();
}

QString joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

// The catalogue row is found by the last 8 KiB of PRG, so each test's rows
// go in as user rows and are taken out again.
class RomChecks : public ::testing::Test {
protected:
    void TearDown() override { processCatalogue().setUserRows({}); }

    static CartridgeRow rowFor(const std::string& title, const QByteArray& prg, const QByteArray& chr)
    {
        CartridgeRow row;
        row.englishTitle = title;
        row.year = "1990";
        row.publisher = "Homebrew";
        row.mirroring = 1;
        row.prgCrc = crc32(prg.constData(), prg.size());
        row.prgSize = prg.size();
        row.chrCrc = crc32(chr.constData(), chr.size());
        row.chrSize = chr.size();
        row.keyCrc = crc32(prg.constData() + prg.size() - 8192, 8192);
        row.romCrc = crc32((prg + chr).constData(), prg.size() + chr.size());
        return row;
    }

    // A row as the public list gives it: the whole checksum and the header only.
    static CartridgeRow listRow(const std::string& title, const QByteArray& prg, const QByteArray& chr,
                                const QByteArray& header)
    {
        CartridgeRow row = rowFor(title, prg, chr);
        row.prgCrc = 0;
        row.chrCrc = 0;
        row.inesHeader = header.toHex().toUpper().toStdString();
        return row;
    }

    TempDir dir;
};

}  // namespace

// The checksums cover PRG and CHR wherever the header puts them, and nothing
// past the declared image.
TEST_F(RomChecks, ChecksumsFollowTheHeaderLayout)
{
    const QByteArray prg = pattern(32768, 1);
    const QByteArray chr = pattern(8192, 2);
    QByteArray nes2 = inesHeader(2, 1);
    nes2[7] = 0x08;
    QByteArray exponent = nes2;
    exponent[4] = char(15 << 2);  // 2^15 * 1 bytes of PRG
    exponent[9] = 0x0F;
    struct Case {
        const char* name;
        QByteArray image;
    } cases[] = {
        {"iNES", image(prg, chr)},
        {"trainer", inesHeader(2, 1, true) + pattern(512, 9) + prg + chr},
        {"bytes past the image", image(prg, chr) + "trailing junk"},
        {"NES 2.0", nes2 + prg + chr},
        {"NES 2.0 exponent form", exponent + prg + chr},
    };
    for (const Case& c : cases) {
        const QStringList lines = romChecksumLines(c.image);
        ASSERT_EQ(lines.size(), 3) << c.name << "\n" << joined(lines).toStdString();
        EXPECT_EQ(lines[0].simplified(), "PRG 32 KiB CRC-32 " + crcText(prg) + " SHA-1 " + sha1Text(prg))
            << c.name;
        EXPECT_EQ(lines[1].simplified(), "CHR 8 KiB CRC-32 " + crcText(chr) + " SHA-1 " + sha1Text(chr))
            << c.name;
        EXPECT_EQ(lines[2].simplified(),
                  "PRG+CHR 40 KiB CRC-32 " + crcText(prg + chr) + " SHA-1 " + sha1Text(prg + chr))
            << c.name;
    }
    const QStringList chrRam = romChecksumLines(image(prg, {}));
    ASSERT_EQ(chrRam.size(), 3);
    EXPECT_TRUE(chrRam[1].contains("none"));
    EXPECT_TRUE(chrRam[2].contains(crcText(prg)));
}

TEST_F(RomChecks, ImagesThatCannotBeCheckedSaySoInOneLine)
{
    QByteArray huge = inesHeader(2, 1);
    huge[7] = 0x08;
    huge[4] = char(40 << 2);
    huge[9] = 0x0F;
    const struct {
        QByteArray image;
        const char* says;
    } cases[] = {
        {"plain text, not a ROM", "not an iNES image"},
        {"NES\x1A", "not an iNES image"},
        {inesHeader(0, 1) + pattern(8192, 1), "no PRG ROM"},
        {image(pattern(32768, 1), pattern(8192, 2)).left(30000), "the header declares 40976 bytes"},
        {huge, "more than 128 MiB"},
    };
    for (const auto& c : cases) {
        const QStringList lines = romCheckLines(c.image, {});
        ASSERT_EQ(lines.size(), 1) << joined(lines).toStdString();
        EXPECT_TRUE(lines[0].contains(c.says)) << lines[0].toStdString();
    }
}

TEST_F(RomChecks, CatalogueRowOfTheCartridgeIsCompared)
{
    const QByteArray prg = pattern(65536, 3);
    const QByteArray chr = pattern(16384, 4);
    QByteArray otherPrg = prg;
    otherPrg[100] = char(otherPrg[100] ^ 0x01);  // another revision: same last bank
    processCatalogue().setUserRows({rowFor("Known Cart", prg, chr)});
    const QByteArray small = prg.right(32768);  // the same last bank, half the size

    const std::string none = "Identified: no cartridge of the catalogue has this whole image.\n";
    const struct {
        QByteArray image;
        std::string line;
    } cases[] = {
        {image(prg, chr), "Identified: Known Cart"},
        {image(otherPrg, chr), none +
                                   "Catalogue: the PRG of the dump differ from \"Known Cart\"; the dump may "
                                   "be bad, or an unknown revision."},
        {image(small, chr), none +
                                "Catalogue: \"Known Cart\" has 64 KiB of PRG where the dump has 32 KiB: the "
                                "size chosen for the dump is probably wrong."},
        {image(pattern(65536, 5), chr), none +
                                            "Catalogue: no cartridge ends with this PRG bank; the dump may "
                                            "be bad, or of a cartridge the catalogue does not know."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(romCheckLines(c.image, {})).toStdString(), c.line);

    // Of the rows that share a key, the whole checksum picks the exact one,
    // whether the row gives PRG and CHR checksums or, as the public list, the
    // whole one only; a row of the list cannot say which part differs.
    processCatalogue().setUserRows(
        {rowFor("Known Cart", prg, chr), listRow("Known Cart (Rev 1)", otherPrg, chr, inesHeader(4, 2))});
    EXPECT_EQ(romCheckLines(image(otherPrg, chr), {}), QStringList{"Identified: Known Cart (Rev 1)"});
    processCatalogue().setUserRows({listRow("Listed Cart", prg, chr, inesHeader(4, 2))});
    EXPECT_EQ(joined(romCheckLines(image(otherPrg, chr), {})).toStdString(),
              none + "Catalogue: the dump differs from \"Listed Cart\"; the dump may be bad, or an unknown "
                     "revision.");
}

// One DAT with several games, entries with and without the header, and PRG
// and CHR kept apart; each dump below is told what the DAT says of it.
TEST_F(RomChecks, DatEntriesAreMatchedAndWrongSizesNamed)
{
    const QByteArray alphaPrg = pattern(32768, 10), alphaChr = pattern(8192, 11);
    const QByteArray betaPrg = pattern(16384, 12), betaChr = pattern(8192, 13);
    const QByteArray gammaPrg = pattern(32768, 14), gammaChr = pattern(8192, 15);
    const QByteArray deltaPrg = pattern(32768, 16), deltaChr = pattern(16384, 17);
    const QByteArray epsilonPrg = pattern(65536, 18), epsilonChr = pattern(8192, 19);
    const QByteArray zetaPrg = pattern(32768, 20), zetaChr = pattern(8192, 21);
    const QByteArray forgedSha1 =
        QStringLiteral("<rom name=\"Zeta.nes\" size=\"40960\" crc=\"%1\" sha1=\"%2\"/>\n")
            .arg(crcText(zetaPrg + zetaChr), QString(40, QLatin1Char('0')))
            .toUtf8();
    const std::string dat = dir.write(
        "set.dat",
        datFile(game("Alpha (World)", romEntry("Alpha (World).nes", alphaPrg + alphaChr)) +
                game("Beta (Japan)", romEntry("Beta (Japan).nes", image(betaPrg, betaChr), false)) +
                game("Gamma (USA)", romEntry("Gamma (USA).nes", gammaPrg + gammaChr)) +
                game("Delta (Europe)", romEntry("Delta.prg", deltaPrg) + romEntry("Delta.chr", deltaChr)) +
                game("Epsilon (Japan)", romEntry("Epsilon (Japan).nes", image(epsilonPrg, epsilonChr))) +
                game("Zeta (USA)", QString::fromUtf8(forgedSha1))));
    const QString path = QString::fromStdString(dat);
    // The name of a game the checksums do not find comes from the catalogue
    // row that the last PRG bank finds.
    const QByteArray epsilonHalf = epsilonPrg.right(32768);
    processCatalogue().setUserRows({rowFor("Epsilon", epsilonPrg, epsilonChr)});

    const struct {
        const char* name;
        QByteArray image;
        const char* line;
    } cases[] = {
        {"headerless entry", image(alphaPrg, alphaChr), "set.dat: matches \"Alpha (World)\"."},
        {"headered entry", image(betaPrg, betaChr), "set.dat: matches \"Beta (Japan)\"."},
        {"PRG read twice", image(gammaPrg + gammaPrg, gammaChr),
         "set.dat: \"Gamma (USA)\" has 32 KiB of PRG where the dump has 64 KiB: the size chosen for the dump "
         "is "
         "probably wrong (the dump repeats itself)."},
        {"PRG and CHR read twice", image(gammaPrg + gammaPrg, gammaChr + gammaChr),
         "set.dat: \"Gamma (USA)\" has 32 KiB of PRG and 8 KiB of CHR where the dump has 64 KiB and 16 KiB: "
         "the "
         "size chosen for the dump is probably wrong (the dump repeats itself)."},
        {"PRG and CHR entries", image(deltaPrg, deltaChr), "set.dat: matches \"Delta (Europe)\"."},
        {"half the CHR", image(deltaPrg, deltaChr.left(8192)),
         "set.dat: \"Delta (Europe)\" has 16 KiB of CHR where the dump has 8 KiB: the size chosen for the "
         "dump is "
         "probably wrong."},
        {"bad CHR", image(deltaPrg, pattern(16384, 99)),
         "set.dat: the PRG matches \"Delta (Europe)\" but the CHR does not; the dump may be bad, or an "
         "unknown "
         "revision."},
        {"half the PRG, found by name", image(epsilonHalf, epsilonChr),
         "set.dat: \"Epsilon (Japan)\" has 72 KiB of PRG and CHR together where the dump has 40 KiB: the "
         "size "
         "chosen for the dump is probably wrong."},
        {"same CRC-32, other SHA-1", image(zetaPrg, zetaChr),
         "set.dat: the dump matches none of its 6 game(s); it may be bad, or an unknown revision."},
    };
    for (const auto& c : cases) {
        const QStringList lines = romCheckLines(c.image, {path});
        ASSERT_EQ(lines.size(), 3) << c.name;
        EXPECT_EQ(lines[2].toStdString(), c.line) << c.name;
    }
}

// Of a DAT's games that share the catalogue row's name without their tags,
// the one of exactly that name is compared, whichever comes first: a beta
// of another size says nothing of the dump's size.
TEST_F(RomChecks, SameNameLineNamesTheGameOfExactlyThatName)
{
    const QByteArray prg = pattern(65536, 40), chr = pattern(8192, 41);
    QByteArray badPrg = prg;
    badPrg[100] = char(badPrg[100] ^ 0x01);  // the last bank still finds the row
    processCatalogue().setUserRows({rowFor("Theta (Japan)", prg, chr)});
    const struct {
        const char* name;
        QString games;
        const char* line;
    } cases[] = {
        {"beta first",
         game("Theta (Japan) (Beta)", romEntry("b.nes", pattern(32768 + 8192, 42))) +
             game("Theta (Japan)", romEntry("t.nes", prg + chr)),
         "s.dat: the dump differs from \"Theta (Japan)\", a game of the same name; it may be bad, or an "
         "unknown revision."},
        {"fewest tags without the exact name",
         game("Theta (Japan) (Beta) (Proto)", romEntry("p.nes", pattern(16384 + 8192, 43))) +
             game("Theta (Japan) (Beta)", romEntry("b.nes", pattern(32768 + 8192, 42))),
         "s.dat: \"Theta (Japan) (Beta)\" has 40 KiB of PRG and CHR together where the dump has 72 KiB: the "
         "size chosen for the dump is probably wrong."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString::fromStdString(dir.write("s.dat", datFile(c.games)));
        const QStringList lines = romCheckLines(image(badPrg, chr), {path});
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last().toStdString(), c.line);
    }
}

// One line per DAT, in the order given, whatever the others hold.
TEST_F(RomChecks, MalformedDatFilesAreNamedWithTheirLineAndTheOthersStillUsed)
{
    const QByteArray prg = pattern(32768, 30), chr = pattern(8192, 31);
    const std::string good =
        dir.write("good.dat", datFile(game("Good Game", romEntry("Good Game.nes", prg + chr))));
    const struct {
        const char* file;
        std::string content;
        const char* error;
    } cases[] = {
        {"broken.dat",
         "<datafile>\n<game name=\"A\">\n<rom name=\"a\" size=\"1\" crc=\"00000000\">\n</datafile>\n",
         "broken.dat:4: "},
        {"nocrc.dat",
         "<datafile>\n<game name=\"A\">\n<rom name=\"a.nes\" size=\"40960\"/>\n</game>\n</datafile>\n",
         "nocrc.dat:3: a <rom> without the \"crc\" attribute"},
        {"noname.dat", "<datafile>\n\n<game>\n</game>\n</datafile>\n",
         "noname.dat:3: a <game> without the \"name\""},
        {"badcrc.dat",
         "<datafile><game name=\"A\"><rom name=\"a\" size=\"1\" crc=\"xyz\"/></game></datafile>",
         "badcrc.dat:1: the crc of <rom> \"a\" is not a CRC-32 in hex"},
        {"badsize.dat",
         "<datafile><game name=\"A\"><rom name=\"a\" size=\"-5\" crc=\"1\"/></game></datafile>",
         "badsize.dat:1: the size of <rom> \"a\" is not a number of bytes"},
        {"page.dat", "<?xml version=\"1.0\"?>\n<html><body/></html>\n",
         "page.dat:2: not a DAT file: it starts with <html> where a DAT starts with <datafile>"},
        {"empty.dat", "", "empty.dat:"},
        {"text.dat",
         "clrmamepro ( name \"x\" )\ngame (\n\tname \"A\"\n\trom ( name \"a\" size 1 crc zz )\n)\n",
         "text.dat:4: the crc of rom \"a\" is not a CRC-32 in hex"},
        {"unended.dat", "clrmamepro ( name \"x\" )\ngame ( name \"A\n)\n",
         "unended.dat:2: a quoted text that does not end on its line"},
        {"cut.dat", "game ( name \"A\"\n", "cut.dat:2: the file ends inside a game"},
        {"nosize.dat", "game ( name \"A\" rom ( name \"a\" crc 12345678 ) )\n",
         "nosize.dat:1: a rom without its size"},
        {"noheader.dat",
         "<datafile><game name=\"A\"><rom name=\"a\" size=\"1\" crc=\"1\" header=\"4E "
         "45\"/></game></datafile>",
         "noheader.dat:1: the header of <rom> \"a\" is not an iNES header in hex"},
        {"entities.dat",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n<datafile><game name=\"&b;\"/></datafile>\n",
         "entities.dat:5: the file declares XML entities"},
    };
    QStringList dats;
    for (const auto& c : cases)
        dats << QString::fromStdString(dir.write(c.file, c.content));
    dats << QString::fromStdString(dir.file("missing.dat")) << QString::fromStdString(good);

    // Two catalogue lines first: the image is in no catalogue.
    const QStringList lines = romCheckLines(image(prg, chr), dats);
    ASSERT_EQ(lines.size(), int(std::size(cases)) + 4) << joined(lines).toStdString();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString expected = "DAT file not used: " + QString::fromStdString(dir.file(cases[i].error));
        EXPECT_TRUE(lines[int(i) + 2].startsWith(expected)) << lines[int(i) + 2].toStdString();
    }
    EXPECT_TRUE(lines[int(std::size(cases)) + 2].contains("missing.dat")) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.last(), "good.dat: matches \"Good Game\".");
}

// The clrmamepro text form holds the same games as Logiqx XML: headered and
// headerless entries in one file, names that repeat, hex in either case, bad
// dumps. A headered entry made from another header than the dump's is found
// through the header of the catalogue row the dump is identified as, and
// No-Intro's header attribute is compared with the dump's own.
TEST_F(RomChecks, ClrmameproAndNoIntroDatsAreMatchedLikeLogiqxOnes)
{
    const QByteArray plainPrg = pattern(32768, 40), plainChr = pattern(8192, 41);
    const QByteArray listedPrg = pattern(32768, 42), listedChr = pattern(8192, 43);
    const QByteArray badPrg = pattern(16384, 44), badChr = pattern(8192, 45);
    QByteArray listHeader = inesHeader(2, 1);
    listHeader[7] = 0x08;   // NES 2.0, as the list writes it
    listHeader[15] = 0x01;  // standard controllers
    processCatalogue().setUserRows({listRow("Listed (World)", listedPrg, listedChr, listHeader)});
    const auto entry = [](const QString& name, const QByteArray& bytes, bool upper) {
        const QString crc = upper ? crcText(bytes) : crcText(bytes).toLower();
        return QStringLiteral("\trom ( name \"%1\" size %2 crc %3 md5 00 sha1 %4 )\n")
            .arg(name)
            .arg(bytes.size())
            .arg(crc, upper ? sha1Text(bytes).toUpper() : sha1Text(bytes));
    };
    const QString text =
        QStringLiteral("clrmamepro (\n\tname \"Test\"\n\tcomment \"x ( y )\"\n)\n\n") +
        "game (\n\tname \"Plain (USA)\"\n" + entry("Plain (USA).nes", plainPrg + plainChr, true) + ")\n" +
        "game (\n\tname \"Plain (USA)\"\n" + entry("Plain (USA).nes", plainPrg + plainChr, false) + ")\n" +
        "game (\n\tname \"Listed (World)\"\n" +
        entry("Listed (World).nes", listHeader + listedPrg + listedChr, false) + ")\n" +
        "game (\n\tname \"Bad (Japan)\"\n" +
        QStringLiteral("\trom ( name \"Bad (Japan).nes\" size %1 crc %2 flags baddump )\n)\n")
            .arg(badPrg.size() + badChr.size())
            .arg(crcText(badPrg + badChr));
    const QString textDat = QString::fromStdString(dir.write("set.dat", text.toStdString()));
    QByteArray noIntroHeader = inesHeader(1, 1);
    noIntroHeader[6] = 0x01;
    const QString noIntro = QString::fromStdString(dir.write(
        "no-intro.dat",
        datFile(game(
            "Bad (Japan)",
            QStringLiteral("<rom name=\"Bad (Japan).nes\" size=\"%1\" crc=\"%2\" status=\"baddump\" "
                           "header=\"%3\"/>\n")
                .arg(badPrg.size() + badChr.size())
                .arg(crcText(badPrg + badChr), QString::fromLatin1(noIntroHeader.toHex(' ').toUpper()))))));

    const struct {
        const char* name;
        QByteArray image;
        QString dat;
        QString line;
    } cases[] = {
        {"name twice, upper and lower case", image(plainPrg, plainChr), textDat,
         "set.dat: matches \"Plain (USA)\"."},
        {"headered with the list's header", image(listedPrg, listedChr), textDat,
         "set.dat: matches \"Listed (World)\"."},
        {"bad dump", image(badPrg, badChr), textDat,
         "set.dat: matches \"Bad (Japan)\", which the DAT marks as a known bad dump."},
        {"No-Intro header", image(badPrg, badChr), noIntro,
         "no-intro.dat: matches \"Bad (Japan)\", which the DAT marks as a known bad dump. Its header there "
         "is 4E 45 53 1A 01 01 01 00 00 00 00 00 00 00 00 00; the dump's is "
         "4E 45 53 1A 01 01 00 00 00 00 00 00 00 00 00 00."},
        {"No-Intro header, the same", noIntroHeader + badPrg + badChr, noIntro,
         "no-intro.dat: matches \"Bad (Japan)\", which the DAT marks as a known bad dump."},
    };
    for (const auto& c : cases) {
        const QStringList lines = romCheckLines(c.image, {c.dat});
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        EXPECT_EQ(lines.last().toStdString(), c.line.toStdString()) << c.name;
    }
}

// The real clrmamepro DAT of a whole console set reads whole.
TEST(DatFile, ReadsARealClrmameproDatOfAWholeSet)
{
    QVector<DatGame> games;
    QString error;
    ASSERT_TRUE(
        readDatFile(QString::fromUtf8(KESTREL_SHARED_DATA "/nes-ines1-headers.clrmamepro.dat"), games, error))
        << error.toStdString();
    EXPECT_EQ(games.size(), 5201);
    const auto mario = std::find_if(games.begin(), games.end(),
                                    [](const DatGame& g) { return g.name == "Super Mario Bros. (World)"; });
    ASSERT_NE(mario, games.end());
    EXPECT_EQ(mario->description, "Super Mario Bros. (World)");
    ASSERT_EQ(mario->roms.size(), 1);
    EXPECT_EQ(mario->roms[0].name, "Super Mario Bros. (World).nes");
    EXPECT_EQ(mario->roms[0].size, 40976);
    EXPECT_EQ(mario->roms[0].crc, 0x393A432Fu);
    EXPECT_EQ(mario->roms[0].sha1, "33d23c2f2cfa4c9efec87f7bc1321ce3ce6c89bd");
}

TEST_F(RomChecks, UserDatFilesAreTheDatFilesOfTheKestrelDataFolder)
{
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_TRUE(userDatFiles().isEmpty());
    std::filesystem::create_directories(dir.file("kestrel/sub.dat"));
    dir.write("kestrel/b.dat", "");
    dir.write("kestrel/a.dat", "");
    dir.write("kestrel/notes.txt", "");
    const QString folder = QString::fromStdString(dir.file("kestrel/"));
    EXPECT_EQ(userDatFiles(), (QStringList{folder + "a.dat", folder + "b.dat"}));
    unsetenv("XDG_DATA_HOME");
}
