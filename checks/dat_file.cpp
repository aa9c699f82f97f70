#include "dat_file.h"

#include "clrmamepro_dat.h"
#include "ines/ines_header.h"

#include <QCoreApplication>
#include "files/qt_input_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

bool isHex(QStringView text)
{
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

QString missingAttribute(const char* element, const char* attribute)
{
    return QCoreApplication::translate("MainTab", "a <%1> without the \"%2\" attribute")
        .arg(QLatin1String(element), QLatin1String(attribute));
}

// False with a reason when the entry cannot be used; skip is set for entries
// that a DAT lists without checksums on purpose.
bool readRom(const QXmlStreamAttributes& attributes, DatRom& rom, bool& skip, QString& reason)
{
    skip = attributes.value(QLatin1String("status")) == QLatin1String("nodump");
    if (skip)
        return true;
    for (const char* required : {"name", "size", "crc"}) {
        if (!attributes.hasAttribute(QLatin1String(required))) {
            reason = missingAttribute("rom", required);
            return false;
        }
    }
    rom.name = attributes.value(QLatin1String("name")).toString();
    bool ok = false;
    rom.size = attributes.value(QLatin1String("size")).toLongLong(&ok);
    if (!ok || rom.size < 0) {
        reason = QCoreApplication::translate("MainTab", "the size of <rom> \"%1\" is not a number of bytes")
                     .arg(rom.name);
        return false;
    }
    const QStringRef crc = attributes.value(QLatin1String("crc"));
    rom.crc = crc.toUInt(&ok, 16);
    if (crc.isEmpty() || crc.size() > 8 || !isHex(crc) || !ok) {
        reason = QCoreApplication::translate("MainTab", "the crc of <rom> \"%1\" is not a CRC-32 in hex")
                     .arg(rom.name);
        return false;
    }
    const QStringRef sha1 = attributes.value(QLatin1String("sha1"));
    if (!sha1.isEmpty() && (sha1.size() != 40 || !isHex(sha1))) {
        reason = QCoreApplication::translate("MainTab", "the sha1 of <rom> \"%1\" is not a SHA-1 in hex")
                     .arg(rom.name);
        return false;
    }
    rom.sha1 = sha1.toLatin1().toLower();
    rom.badDump = attributes.value(QLatin1String("status")) == QLatin1String("baddump");
    // "4E 45 53 1A 02 01 ...": sixteen bytes, spaces between them or not.
    const QString header = attributes.value(QLatin1String("header")).toString().remove(QLatin1Char(' '));
    if (!header.isEmpty()) {
        rom.header = QByteArray::fromHex(header.toLatin1());
        if (header.size() != 32 || !isHex(header) ||
            !ines::has_signature(reinterpret_cast<const std::uint8_t*>(rom.header.constData()),
                                 rom.header.size())) {
            reason = QCoreApplication::translate("MainTab",
                                                 "the header of <rom> \"%1\" is not an iNES header in hex")
                         .arg(rom.name);
            return false;
        }
    }
    return true;
}

bool isGameElement(QStringView name)
{
    // Newer DATs of arcade-style projects say <machine> for the same thing.
    return name == QLatin1String("game") || name == QLatin1String("machine");
}

// The text of a game's <description>, <year>, <publisher> or <manufacturer>
// into its field; the reader then stands on the element's end. False for any
// other element.
bool readGameText(QXmlStreamReader& xml, DatGame& game)
{
    const QStringRef name = xml.name();
    QString* field = name == QLatin1String("description")                                ? &game.description
                     : name == QLatin1String("year")                                     ? &game.year
                     : name == QLatin1String("publisher")                                ? &game.publisher
                     : name == QLatin1String("manufacturer") && game.publisher.isEmpty() ? &game.publisher
                                                                                         : nullptr;
    if (field == nullptr)
        return false;
    *field = xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
    return true;
}

// Walks the document; depth 1 is <datafile>, 2 a game, 3 its entries.
bool readGames(QXmlStreamReader& xml, QVector<DatGame>& games, QString& reason)
{
    int depth = 0;
    bool inGame = false;
    bool sawRoot = false;
    DatGame game;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // No DAT needs entities of its own, and expanding them is how a
            // small file becomes a huge one.
            if (!xml.entityDeclarations().isEmpty()) {
                reason = QCoreApplication::translate("MainTab", "the file declares XML entities, which a DAT "
                                                                "never needs");
                return false;
            }
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringRef name = xml.name();
            if (depth == 1) {
                if (name != QLatin1String("datafile")) {
                    reason =
                        QCoreApplication::translate("MainTab", "not a DAT file: it starts with <%1> where a "
                                                               "DAT starts with <datafile>")
                            .arg(name.toString());
                    return false;
                }
                sawRoot = true;
            } else if (depth == 2 && isGameElement(name)) {
                if (!xml.attributes().hasAttribute(QLatin1String("name"))) {
                    reason = missingAttribute("game", "name");
                    return false;
                }
                game = DatGame{};
                game.name = xml.attributes().value(QLatin1String("name")).toString();
                game.board = xml.attributes().value(QLatin1String("board")).toString().simplified();
                inGame = true;
            } else if (depth == 3 && inGame && name == QLatin1String("rom")) {
                DatRom rom;
                bool skip = false;
                if (!readRom(xml.attributes(), rom, skip, reason))
                    return false;
                if (!skip)
                    game.roms.append(rom);
            } else if (depth == 3 && inGame && readGameText(xml, game)) {
                // readElementText has consumed the end of the element.
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2 && inGame) {
                games.append(game);
                inGame = false;
            }
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        reason = xml.errorString();
        return false;
    }
    if (!sawRoot) {
        reason = QCoreApplication::translate("MainTab", "not a DAT file: it holds no XML element");
        return false;
    }
    return true;
}

}  // namespace

bool readDatFile(const QString& path, QVector<DatGame>& games, QString& error)
{
    // Only a regular file: opening a FIFO would wait for a writer forever.
    QFile file;
    QString notRegular;
    if (!openRegularInput(file, path, notRegular)) {
        error = QStringLiteral("%1: %2").arg(path, notRegular);
        return false;
    }
    // Read with a cap rather than trusting size(): a file may grow.
    // In pieces, since QIODevice::read(n) sets aside n bytes whatever the
    // file holds.
    QByteArray content;
    while (content.size() <= maxDatFileSize) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty())
            break;
        content += piece;
    }
    if (content.size() > maxDatFileSize) {
        error = QCoreApplication::translate("MainTab", "%1: larger than %2 MiB, too large for a DAT file")
                    .arg(path, QString::number(maxDatFileSize / (1024 * 1024)));
        return false;
    }
    QVector<DatGame> read;
    QString reason;
    if (looksLikeClrmameproDat(content)) {
        int line = 0;
        if (!readClrmameproDat(content, read, reason, line)) {
            error = QStringLiteral("%1:%2: %3").arg(path, QString::number(line), reason);
            return false;
        }
        games = read;
        return true;
    }
    QXmlStreamReader xml(content);
    if (!readGames(xml, read, reason)) {
        error = QStringLiteral("%1:%2: %3").arg(path, QString::number(xml.lineNumber()), reason);
        return false;
    }
    games = read;
    return true;
}
