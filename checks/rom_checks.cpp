#include "rom_checks.h"

#include "catalog/catalogue.h"
#include "catalog/crc32.h"
#include "dat_file.h"
#include "catalog/record_text.h"

#include "ines/ines_header.h"
#include "ines/repeat_period.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVector>

#include <algorithm>
#include <optional>

namespace {

constexpr int inesHeaderBytes = 16;
constexpr qint64 prgUnit = 16384;
constexpr qint64 chrUnit = 8192;

struct Digest {
    qint64 size = 0;
    quint32 crc = 0;
    QByteArray sha1;  // lower-case hex, as DAT files write it
};

Digest digestOf(const QByteArray& bytes)
{
    return {bytes.size(), crc32(bytes.constData(), bytes.size()),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()};
}

// The same ROM at a smaller size: what a dump taken with too large a size
// holds once the repeats of its mirrored banks are cut away.
struct SmallerRom {
    qint64 prgSize = 0;
    qint64 chrSize = 0;
    Digest rom;
};

struct DumpDigests {
    RomLayout layout;
    QByteArray header;  // the dump's own 16 bytes
    Digest file;        // header, trainer, PRG and CHR, as a headered DAT entry covers them
    Digest prg;
    Digest chr;
    Digest rom;  // PRG and CHR, the headerless ROM
    QByteArray romBytes;
    // The ROM behind the header of the catalogue row it is identified as:
    // what a DAT of headered images made from the same source lists.
    Digest rowFile;
    bool hasRowFile = false;
    QVector<SmallerRom> smaller;
    std::uint32_t key = 0;
    bool hasKey = false;
};

// The checks report on any image, so sizes in NES 2.0's exponent form are
// read; byte 7 is always the mapper's high nibble.
constexpr ines::ReadPolicy checkedHeaderPolicy{ines::ExponentSizes::Accept, ines::MapperHighNibble::Always};

// The smallest power-of-two period of data, down to `floor` bytes: a bank
// register that ignores its high bits repeats the ROM in a dump that asked
// for more than the board has.
qint64 repeatPeriod(const char* data, qint64 size, qint64 floor)
{
    return ines::repeat_period(reinterpret_cast<const std::uint8_t*>(data), size, floor);
}

QVector<SmallerRom> smallerRoms(const QByteArray& prg, const QByteArray& chr)
{
    const qint64 prgPeriod = repeatPeriod(prg.constData(), prg.size(), prgUnit);
    const qint64 chrPeriod = chr.isEmpty() ? 0 : repeatPeriod(chr.constData(), chr.size(), chrUnit);
    QVector<SmallerRom> roms;
    const std::pair<qint64, qint64> sizes[] = {
        {prgPeriod, chrPeriod}, {prgPeriod, chr.size()}, {prg.size(), chrPeriod}};
    for (const auto& size : sizes) {
        // Not a structured binding: clang before 16 cannot capture one in a lambda.
        const qint64 prgSize = size.first;
        const qint64 chrSize = size.second;
        if ((prgSize == prg.size() && chrSize == chr.size()) ||
            std::any_of(roms.begin(), roms.end(),
                        [&](const SmallerRom& r) { return r.prgSize == prgSize && r.chrSize == chrSize; }))
            continue;
        roms.append({prgSize, chrSize, digestOf(prg.left(int(prgSize)) + chr.left(int(chrSize)))});
    }
    return roms;
}

bool computeDigests(const QByteArray& image, DumpDigests& dump, QString& error)
{
    if (!readRomLayout(image.left(inesHeaderBytes), dump.layout, error))
        return false;
    const RomLayout& layout = dump.layout;
    if (image.size() < layout.imageSize()) {
        error =
            QCoreApplication::translate("MainTab", "the header declares %1 bytes, but the image has only %2")
                .arg(layout.imageSize())
                .arg(image.size());
        return false;
    }
    const QByteArray prg = image.mid(int(layout.prgOffset), int(layout.prgSize));
    const QByteArray chr = image.mid(int(layout.prgOffset + layout.prgSize), int(layout.chrSize));
    dump.header = image.left(inesHeaderBytes);
    dump.file = digestOf(image.left(int(layout.imageSize())));
    dump.prg = digestOf(prg);
    dump.chr = digestOf(chr);
    dump.romBytes = prg + chr;
    dump.rom = digestOf(dump.romBytes);
    dump.smaller = smallerRoms(prg, chr);
    dump.hasKey = layout.prgSize >= cartridgeBlockSize;
    if (dump.hasKey)
        dump.key = crc32(prg.constData() + prg.size() - cartridgeBlockSize, cartridgeBlockSize);
    return true;
}

QString sizeText(qint64 bytes)
{
    if (bytes % 1024 == 0)
        return QCoreApplication::translate("MainTab", "%1 KiB").arg(bytes / 1024);
    return QCoreApplication::translate("MainTab", "%1 bytes").arg(bytes);
}

// CRC-32 in upper case like the catalogue's rows, SHA-1 in lower case like
// the tools that print one.
QString checksumLine(const QString& label, const Digest& digest)
{
    return QCoreApplication::translate("MainTab", "%1 %2  CRC-32 %3  SHA-1 %4")
        .arg(label, -8)
        .arg(sizeText(digest.size), -9)
        .arg(QStringLiteral("%1").arg(digest.crc, 8, 16, QLatin1Char('0')).toUpper(),
             QString::fromLatin1(digest.sha1));
}

// "<what> has 512 KiB of PRG where the dump has 256 KiB", naming only the
// parts whose sizes differ.
QString sizeDifference(const QString& what, qint64 prgSize, qint64 chrSize, const RomLayout& dump)
{
    const bool prgDiffers = prgSize != dump.prgSize;
    const bool chrDiffers = chrSize != dump.chrSize;
    if (prgDiffers && chrDiffers)
        return QCoreApplication::translate("MainTab",
                                           "%1 has %2 of PRG and %3 of CHR where the dump has %4 and %5")
            .arg(what, sizeText(prgSize), sizeText(chrSize), sizeText(dump.prgSize), sizeText(dump.chrSize));
    if (prgDiffers)
        return QCoreApplication::translate("MainTab", "%1 has %2 of PRG where the dump has %3")
            .arg(what, sizeText(prgSize), sizeText(dump.prgSize));
    return QCoreApplication::translate("MainTab", "%1 has %2 of CHR where the dump has %3")
        .arg(what, sizeText(chrSize), sizeText(dump.chrSize));
}

QString sizeIsWrong()
{
    return QCoreApplication::translate("MainTab", ": the size chosen for the dump is probably wrong.");
}

QString quoted(const QString& name)
{
    return QStringLiteral("\"%1\"").arg(name);
}

// --- The catalogue ---------------------------------------------------------

// The row to explain a dump that no row matches as a whole: of the rows with
// its last bank, the first with its sizes, else the first.
std::optional<CartridgeRecord> keyRow(const DumpDigests& dump)
{
    if (!dump.hasKey)
        return std::nullopt;
    const std::vector<CartridgeRecord> rows = processCatalogue().rowsWithKey(dump.key);
    if (rows.empty())
        return std::nullopt;
    for (const CartridgeRecord& row : rows)
        if (row.prgSize == dump.prg.size && row.chrSize == dump.chr.size)
            return row;
    return rows.front();
}

QString differenceLine(const DumpDigests& dump, const std::optional<CartridgeRecord>& row)
{
    const QString prefix = QCoreApplication::translate("MainTab", "Catalogue: ");
    if (!row)
        return prefix + QCoreApplication::translate("MainTab",
                                                    "no cartridge ends with this PRG bank; the dump may "
                                                    "be bad, or of a cartridge the catalogue does not know.");
    const QString title = quoted(catalogueText(row->englishTitle));
    if (row->prgSize != dump.prg.size || row->chrSize != dump.chr.size)
        return prefix + sizeDifference(title, row->prgSize, row->chrSize, dump.layout) + sizeIsWrong();
    // Rows from a list that gives only the whole checksum cannot say which part differs.
    if (row->chrSize > 0 && row->prgCrc == 0 && row->chrCrc == 0)
        return prefix + QCoreApplication::translate("MainTab",
                                                    "the dump differs from %1; the dump may be bad, or an "
                                                    "unknown revision.")
                            .arg(title);
    const bool prgDiffers = row->prgCrc != dump.prg.crc;
    const bool chrDiffers = row->chrCrc != dump.chr.crc;
    const QString parts = prgDiffers && chrDiffers ? QCoreApplication::translate("MainTab", "PRG and CHR")
                          : prgDiffers             ? QCoreApplication::translate("MainTab", "PRG")
                                                   : QCoreApplication::translate("MainTab", "CHR");
    return prefix + QCoreApplication::translate("MainTab",
                                                "the %1 of the dump differ from %2; the dump may be "
                                                "bad, or an unknown revision.")
                        .arg(parts, title);
}

// "Identified: TITLE" for the first row whose whole ROM is the dump's; else
// a line that says none is, and what the rows with the dump's last bank
// tell about it. `title` is the title that DAT lookups by name start from.
QStringList catalogueLines(DumpDigests& dump, QString& title)
{
    const CartridgeRecord* exact = processCatalogue().findWholeRom(
        dump.rom.crc, static_cast<std::int32_t>(dump.prg.size), static_cast<std::int32_t>(dump.chr.size));
    if (exact != nullptr) {
        title = catalogueText(exact->englishTitle);
        const QByteArray header = QByteArray::fromHex(QByteArray(exact->inesHeader));
        if (header.size() == inesHeaderBytes) {
            dump.rowFile = digestOf(header + dump.romBytes);
            dump.hasRowFile = true;
        }
        return {QCoreApplication::translate("MainTab", "Identified: %1").arg(title)};
    }
    const std::optional<CartridgeRecord> row = keyRow(dump);
    title = row ? catalogueText(row->englishTitle) : QString();
    return {QCoreApplication::translate("MainTab", "Identified: no cartridge of the catalogue has this whole "
                                                   "image."),
            differenceLine(dump, row)};
}

// --- DAT files -------------------------------------------------------------

bool same(const DatRom& entry, const Digest& digest)
{
    return entry.size == digest.size && entry.crc == digest.crc &&
           (entry.sha1.isEmpty() || entry.sha1 == digest.sha1);
}

// The entry of the game that holds the whole dump (or its PRG, where the set
// keeps PRG and CHR as two entries of one game); null when none does.
const DatRom* matchingEntry(const DatGame& game, const DumpDigests& dump)
{
    const DatRom* prgEntry = nullptr;
    bool chrEntry = false;
    for (const DatRom& entry : game.roms) {
        if (same(entry, dump.rom) || same(entry, dump.file) || (dump.hasRowFile && same(entry, dump.rowFile)))
            return &entry;
        if (same(entry, dump.prg))
            prgEntry = &entry;
        chrEntry = chrEntry || (dump.chr.size > 0 && same(entry, dump.chr));
    }
    return (chrEntry || dump.chr.size == 0) ? prgEntry : nullptr;
}

QString spacedHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// "matches X." with what the DAT adds: that the entry is a known bad dump,
// and the header it gives where the dump's is another.
QString matchLine(const DatGame& game, const DatRom& entry, const DumpDigests& dump)
{
    QString line = entry.badDump
                       ? QCoreApplication::translate("MainTab", "matches %1, which the DAT marks as a known "
                                                                "bad dump.")
                             .arg(quoted(game.name))
                       : QCoreApplication::translate("MainTab", "matches %1.").arg(quoted(game.name));
    if (!entry.header.isEmpty() && entry.header != dump.header)
        line += QCoreApplication::translate("MainTab", " Its header there is %1; the dump's is %2.")
                    .arg(spacedHex(entry.header), spacedHex(dump.header));
    return line;
}

const SmallerRom* smallerMatch(const DatGame& game, const DumpDigests& dump)
{
    for (const DatRom& entry : game.roms)
        for (const SmallerRom& smaller : dump.smaller)
            if (same(entry, smaller.rom))
                return &smaller;
    return nullptr;
}

// A game that lists the dump's PRG (or CHR) as an entry of its own, and the
// other part at another size or with other contents.
QString partLine(const DatGame& game, const DumpDigests& dump)
{
    const DatRom* prgEntry = nullptr;
    const DatRom* chrEntry = nullptr;
    for (const DatRom& entry : game.roms) {
        if (same(entry, dump.prg))
            prgEntry = &entry;
        else if (dump.chr.size > 0 && same(entry, dump.chr))
            chrEntry = &entry;
    }
    if (!prgEntry == !chrEntry || game.roms.size() != 2)
        return {};
    const DatRom& other = game.roms[&game.roms[0] == (prgEntry ? prgEntry : chrEntry) ? 1 : 0];
    const QString title = quoted(game.name);
    if (prgEntry && other.size != dump.chr.size)
        return sizeDifference(title, dump.prg.size, other.size, dump.layout) + sizeIsWrong();
    if (chrEntry && other.size != dump.prg.size)
        return sizeDifference(title, other.size, dump.chr.size, dump.layout) + sizeIsWrong();
    return QCoreApplication::translate("MainTab",
                                       "the %1 matches %2 but the %3 does not; the dump may be bad, or "
                                       "an unknown revision.")
        .arg(prgEntry ? QStringLiteral("PRG") : QStringLiteral("CHR"), title,
             prgEntry ? QStringLiteral("CHR") : QStringLiteral("PRG"));
}

// "Super Game (USA) (Rev 1)" and "Super Game" name the same game.
QString baseName(const QString& name)
{
    static const QRegularExpression tags(QStringLiteral("\\s*[\\(\\[].*$"));
    return QString(name).remove(tags).simplified().toCaseFolded();
}

// The bytes of PRG and CHR an entry holds: a headered .nes file has 16 more.
qint64 romBytes(const DatRom& entry)
{
    const bool headered = entry.name.endsWith(QLatin1String(".nes"), Qt::CaseInsensitive) &&
                          entry.size > inesHeaderBytes && (entry.size - inesHeaderBytes) % chrUnit == 0;
    return headered ? entry.size - inesHeaderBytes : entry.size;
}

// When no checksum matches, the game of the catalogue row may still be in the
// DAT under its name, and its size tells whether the dump's is wrong. Of the
// games that share the name without their tags, the one named exactly as the
// row is compared, else the one with the fewest tags: "Game (Japan)" must not
// be compared with "Game (Japan) (Beta)" when the DAT holds both.
const DatGame* sameNameGame(const QVector<DatGame>& games, const QString& catalogueTitle)
{
    const QString wanted = baseName(catalogueTitle);
    if (wanted.isEmpty())
        return nullptr;
    const QString exactName = catalogueTitle.simplified().toCaseFolded();
    const DatGame* closest = nullptr;
    for (const DatGame& game : games) {
        if (game.roms.size() != 1 || baseName(game.name) != wanted)
            continue;
        if (game.name.simplified().toCaseFolded() == exactName)
            return &game;
        if (closest == nullptr || game.name.simplified().size() < closest->name.simplified().size())
            closest = &game;
    }
    return closest;
}

QString sameNameLine(const QVector<DatGame>& games, const DumpDigests& dump, const QString& catalogueTitle)
{
    const DatGame* game = sameNameGame(games, catalogueTitle);
    if (game == nullptr)
        return {};
    const qint64 bytes = romBytes(game->roms[0]);
    if (bytes != dump.rom.size)
        return QCoreApplication::translate("MainTab",
                                           "%1 has %2 of PRG and CHR together where the dump has %3")
                   .arg(quoted(game->name), sizeText(bytes), sizeText(dump.rom.size)) +
               sizeIsWrong();
    return QCoreApplication::translate("MainTab", "the dump differs from %1, a game of the same name; it may "
                                                  "be bad, or an unknown revision.")
        .arg(quoted(game->name));
}

QString datLine(const QVector<DatGame>& games, const DumpDigests& dump, const QString& catalogueTitle)
{
    // A name may stand twice in a DAT; it is one game to the reader.
    QStringList matching;
    const DatGame* firstGame = nullptr;
    const DatRom* firstEntry = nullptr;
    for (const DatGame& game : games) {
        const DatRom* entry = matchingEntry(game, dump);
        if (entry == nullptr || matching.contains(game.name))
            continue;
        if (firstGame == nullptr) {
            firstGame = &game;
            firstEntry = entry;
        }
        matching << game.name;
    }
    if (matching.size() == 1)
        return matchLine(*firstGame, *firstEntry, dump);
    if (matching.size() > 1)
        return QCoreApplication::translate("MainTab", "matches %1 and %2 more.")
            .arg(quoted(matching[0]), QString::number(matching.size() - 1));
    for (const DatGame& game : games)
        if (const SmallerRom* smaller = smallerMatch(game, dump))
            return sizeDifference(quoted(game.name), smaller->prgSize, smaller->chrSize, dump.layout) +
                   QCoreApplication::translate("MainTab",
                                               ": the size chosen for the dump is probably wrong (the "
                                               "dump repeats itself).");
    for (const DatGame& game : games) {
        const QString line = partLine(game, dump);
        if (!line.isEmpty())
            return line;
    }
    const QString line = sameNameLine(games, dump, catalogueTitle);
    if (!line.isEmpty())
        return line;
    return QCoreApplication::translate("MainTab",
                                       "the dump matches none of its %n game(s); it may be bad, or an "
                                       "unknown revision.",
                                       nullptr, games.size());
}

}  // namespace

bool readRomLayout(const QByteArray& header, RomLayout& layout, QString& error)
{
    ines::Header read;
    const ines::HeaderFault fault = ines::read_header(
        reinterpret_cast<const std::uint8_t*>(header.constData()), header.size(), checkedHeaderPolicy, read);
    if (fault == ines::HeaderFault::NotInes) {
        error = QCoreApplication::translate("MainTab",
                                            "not an iNES image (it does not start with \"NES\" and 0x1A)");
        return false;
    }
    RomLayout found;
    found.prgOffset = read.romOffset();
    found.prgSize = read.prg.bytes;
    found.chrSize = read.chr.bytes;
    if (fault == ines::HeaderFault::PastLargestSize || found.imageSize() > maxRomImageSize) {
        error = QCoreApplication::translate("MainTab", "the header declares more than %1 MiB of ROM")
                    .arg(maxRomImageSize / (1024 * 1024));
        return false;
    }
    if (fault == ines::HeaderFault::NoPrg) {
        error = QCoreApplication::translate("MainTab", "the header declares no PRG ROM");
        return false;
    }
    layout = found;
    return true;
}

QStringList romChecksumLines(const QByteArray& nesImage)
{
    DumpDigests dump;
    QString error;
    if (!computeDigests(nesImage, dump, error))
        return {error};
    QStringList lines{checksumLine(QStringLiteral("PRG"), dump.prg)};
    if (dump.chr.size > 0)
        lines << checksumLine(QStringLiteral("CHR"), dump.chr);
    else
        lines << QCoreApplication::translate("MainTab", "CHR      none (the board has CHR RAM)");
    lines << checksumLine(QStringLiteral("PRG+CHR"), dump.rom);
    return lines;
}

QStringList romCheckLines(const QByteArray& nesImage, const QStringList& datFiles)
{
    DumpDigests dump;
    QString error;
    if (!computeDigests(nesImage, dump, error))
        return {QCoreApplication::translate("MainTab", "The dump cannot be checked: %1").arg(error)};
    QString catalogueTitle;
    QStringList lines = catalogueLines(dump, catalogueTitle);
    for (const QString& path : datFiles) {
        QVector<DatGame> games;
        if (!readDatFile(path, games, error)) {
            lines << QCoreApplication::translate("MainTab", "DAT file not used: %1").arg(error);
            continue;
        }
        lines << QFileInfo(path).fileName() + QStringLiteral(": ") + datLine(games, dump, catalogueTitle);
    }
    return lines;
}

QStringList userDatFiles()
{
    // The folder is named after Kestrel, not after the running program, so
    // that the window and kestrel-cli read the same DAT files.
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        return {};
    const QString program = QCoreApplication::applicationName();
    if (!program.isEmpty() && path.endsWith(QLatin1Char('/') + program))
        path.chop(program.size());
    else
        path += QLatin1Char('/');
    const QDir folder(path + QStringLiteral("kestrel"));
    QStringList files;
    for (const QString& name :
         folder.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Readable, QDir::Name))
        files << folder.filePath(name);
    return files;
}

namespace {

RomDigest valueOf(const Digest& digest)
{
    return {digest.size, QStringLiteral("%1").arg(digest.crc, 8, 16, QLatin1Char('0')).toUpper(),
            QString::fromLatin1(digest.sha1)};
}

}  // namespace

bool romDigests(const QByteArray& nesImage, RomDigests& digests, QString& error)
{
    DumpDigests dump;
    if (!computeDigests(nesImage, dump, error))
        return false;
    digests = {valueOf(dump.prg), valueOf(dump.chr), valueOf(dump.rom)};
    return true;
}
