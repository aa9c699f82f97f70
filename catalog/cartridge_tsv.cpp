#include "cartridge_tsv.h"

#include "text_encoding.h"

#include <zlib.h>

#include <cstdio>
#include <limits>

const char* const cartridgeFieldNames[cartridgeFieldCount] = {
    "englishTitle", "year",    "publisher", "localTitle", "board",   "mirroring", "prgCrc",     "prgSize",
    "chrCrc",       "chrSize", "keyCrc",    "mapper",     "battery", "romCrc",    "inesHeader",
};

namespace {

// Longest texts the display and the settings panel are made for. Titles of
// the public lists run to about 110 bytes with their region and variant tags,
// which are what tells two rows of one key apart.
constexpr std::size_t maxEnglishTitle = 127;
constexpr std::size_t maxPublisher = 28;
constexpr std::size_t maxLocalTitleGbk = 138;
constexpr std::size_t maxBoard = 15;

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

bool hasControlCharacter(const std::string& text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return true;
    }
    return false;
}

bool parseText(const char* name, const std::string& text, std::size_t minBytes, std::size_t maxBytes,
               std::string& reason)
{
    if (!isValidUtf8(text)) {
        reason = std::string(name) + ": not valid UTF-8";
        return false;
    }
    if (hasControlCharacter(text)) {
        reason = std::string(name) + ": contains a control character";
        return false;
    }
    if (text.size() < minBytes || text.size() > maxBytes) {
        reason = std::string(name) + ": " + std::to_string(text.size()) + " bytes, expected " +
                 std::to_string(minBytes) + " to " + std::to_string(maxBytes);
        return false;
    }
    return true;
}

// Four characters that are digits or "?", then at most one more "?".
bool parseYear(const std::string& text, std::string& reason)
{
    bool good = text.size() == 4 || (text.size() == 5 && text[4] == '?');
    for (std::size_t i = 0; good && i < 4; ++i)
        good = (text[i] >= '0' && text[i] <= '9') || text[i] == '?';
    if (!good)
        reason = "year: " + quoted(text) + " is not a year such as 1988, 198?, 19?? or 1991?";
    return good;
}

bool parseBoard(const std::string& text, std::string& reason)
{
    if (text.size() > maxBoard) {
        reason = "board: " + std::to_string(text.size()) + " bytes, at most " + std::to_string(maxBoard);
        return false;
    }
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            reason = "board: " + quoted(text) + " is not a lower-case identifier";
            return false;
        }
    }
    return true;
}

bool parseLocalTitle(const std::string& text, std::string& gbk, std::string& reason)
{
    if (!parseText("localTitle", text, 0, std::numeric_limits<std::size_t>::max(), reason))
        return false;
    if (!utf8ToGbk(text, gbk)) {
        reason = "localTitle: " + quoted(text) + " cannot be written in GBK";
        return false;
    }
    if (gbk.size() > maxLocalTitleGbk) {
        reason = "localTitle: " + std::to_string(gbk.size()) + " bytes in GBK, at most " +
                 std::to_string(maxLocalTitleGbk);
        return false;
    }
    return true;
}

// Plain decimal digits only: no sign, no spaces, nothing past maximum.
bool parseDecimal(const char* name, const std::string& text, std::int64_t maximum, std::int32_t& value,
                  std::string& reason)
{
    bool good = !text.empty() && text.size() <= 10;
    std::int64_t number = 0;
    for (std::size_t i = 0; good && i < text.size(); ++i) {
        good = text[i] >= '0' && text[i] <= '9';
        number = number * 10 + (text[i] - '0');
    }
    if (!good) {
        reason = std::string(name) + ": " + quoted(text) + " is not a decimal number";
        return false;
    }
    if (number > maximum) {
        reason = std::string(name) + ": " + text + " is larger than " + std::to_string(maximum);
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

bool parseHex8(const char* name, const std::string& text, std::uint32_t& value, std::string& reason)
{
    bool good = text.size() == 8;
    std::uint32_t number = 0;
    for (std::size_t i = 0; good && i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        good = digit >= 0;
        number = (number << 4) | static_cast<std::uint32_t>(digit & 0xF);
    }
    if (!good) {
        reason = std::string(name) + ": " + quoted(text) + " is not eight hexadecimal digits";
        return false;
    }
    value = number;
    return true;
}

bool parseSize(const char* name, const std::string& text, std::int32_t& value, std::string& reason)
{
    if (!parseDecimal(name, text, std::numeric_limits<std::int32_t>::max(), value, reason))
        return false;
    if (value % 1024 != 0) {
        reason = std::string(name) + ": " + text + " is not a whole number of KiB";
        return false;
    }
    return true;
}

bool parseMirroring(const std::string& text, std::int32_t& value, std::string& reason)
{
    if (!parseDecimal("mirroring", text, 4, value, reason) || value == 3) {
        reason = "mirroring: " + quoted(text) + " is not 0, 1, 2 or 4";
        return false;
    }
    return true;
}

bool parseTextFields(const std::vector<std::string>& f, CartridgeRow& row, std::string& reason)
{
    row.englishTitle = f[0];
    row.year = f[1];
    row.publisher = f[2];
    row.localTitle = f[3];
    row.board = f[4];
    return parseText("englishTitle", f[0], 1, maxEnglishTitle, reason) && parseYear(f[1], reason) &&
           parseText("publisher", f[2], 1, maxPublisher, reason) &&
           parseLocalTitle(f[3], row.localTitleGbk, reason) && parseBoard(f[4], reason);
}

bool parseNumberFields(const std::vector<std::string>& f, CartridgeRow& row, std::string& reason)
{
    if (!(parseMirroring(f[5], row.mirroring, reason) && parseHex8("prgCrc", f[6], row.prgCrc, reason) &&
          parseSize("prgSize", f[7], row.prgSize, reason) && parseHex8("chrCrc", f[8], row.chrCrc, reason) &&
          parseSize("chrSize", f[9], row.chrSize, reason) && parseHex8("keyCrc", f[10], row.keyCrc, reason) &&
          parseDecimal("mapper", f[11], 4095, row.mapper, reason)))
        return false;
    // Every cartridge has PRG ROM, and its last 8 KiB are the lookup key.
    if (row.prgSize < 8192) {
        reason = "prgSize: " + f[7] + " is less than 8 KiB";
        return false;
    }
    if (row.chrSize == 0 && row.chrCrc != 0) {
        reason = "chrCrc: must be 00000000 when chrSize is 0";
        return false;
    }
    return true;
}

bool parseInesHeaderText(const std::string& text, std::string& header, std::string& reason)
{
    header.clear();
    if (text.empty())
        return true;
    bool good = text.size() == 32;
    for (std::size_t i = 0; good && i < text.size(); ++i) {
        const char c = text[i];
        good = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        header.push_back((c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c);
    }
    if (!good || header.compare(0, 8, "4E45531A") != 0) {
        reason = "inesHeader: " + quoted(text) + " is not a 16-byte iNES header in hex (4E45531A...)";
        return false;
    }
    return true;
}

// The three fields that follow mapper; rows of the older form leave them
// out, and their romCrc follows from prgCrc and chrCrc.
bool parseWholeRomFields(const std::vector<std::string>& f, CartridgeRow& row, std::string& reason)
{
    if (f.size() == legacyCartridgeFieldCount) {
        row.romCrc = wholeRomCrc(row.prgCrc, row.chrCrc, row.chrSize);
        return true;
    }
    if (!(parseDecimal("battery", f[12], 1, row.battery, reason) &&
          parseHex8("romCrc", f[13], row.romCrc, reason) &&
          parseInesHeaderText(f[14], row.inesHeader, reason)))
        return false;
    // PRG and CHR checksums of 0 mean that the source gave only the whole one.
    const bool partsKnown = row.chrSize == 0 || row.prgCrc != 0 || row.chrCrc != 0;
    if (partsKnown && row.romCrc != wholeRomCrc(row.prgCrc, row.chrCrc, row.chrSize)) {
        reason = "romCrc: " + f[13] + " is not the CRC-32 of PRG and CHR together (prgCrc, chrCrc)";
        return false;
    }
    return true;
}

std::string hex8(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

void stripLineEnd(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

void stripByteOrderMark(std::string& line)
{
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
}

// Like getline, but keeps at most one byte past maxCartridgeLineBytes of a
// line (enough to tell that it is too long) and stops once the file has gone
// past maxCartridgeFileBytes: a line that never ends, as from a device node,
// must not take all the memory or the time there is.
bool readBoundedLine(std::istream& in, std::string& line, std::size_t& total)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr)
        return false;
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            return any;
        any = true;
        if (++total > maxCartridgeFileBytes)
            return true;
        if (c == '\n')
            return true;
        if (line.size() <= maxCartridgeLineBytes)
            line.push_back(static_cast<char>(c));
    }
}

}  // namespace

std::uint32_t wholeRomCrc(std::uint32_t prgCrc, std::uint32_t chrCrc, std::int32_t chrSize)
{
    if (chrSize <= 0)
        return prgCrc;
    return static_cast<std::uint32_t>(crc32_combine(prgCrc, chrCrc, static_cast<z_off_t>(chrSize)));
}

bool isCartridgeTsvHeader(const std::string& line)
{
    if (line == cartridgeTsvHeader())
        return true;
    std::string legacy;
    for (int i = 0; i < legacyCartridgeFieldCount; ++i)
        legacy += (i > 0 ? "\t" : "") + std::string(cartridgeFieldNames[i]);
    return line == legacy;
}

std::string cartridgeTsvHeader()
{
    std::string header;
    for (int i = 0; i < cartridgeFieldCount; ++i) {
        if (i > 0)
            header += '\t';
        header += cartridgeFieldNames[i];
    }
    return header;
}

bool parseCartridgeRow(const std::string& line, CartridgeRow& row, std::string& reason)
{
    const std::vector<std::string> fields = splitTabs(line);
    if (fields.size() != cartridgeFieldCount && fields.size() != legacyCartridgeFieldCount) {
        reason = "expected " + std::to_string(cartridgeFieldCount) + " tab-separated fields (or " +
                 std::to_string(legacyCartridgeFieldCount) + " in the older form), found " +
                 std::to_string(fields.size());
        return false;
    }
    CartridgeRow parsed;
    if (!parseTextFields(fields, parsed, reason) || !parseNumberFields(fields, parsed, reason) ||
        !parseWholeRomFields(fields, parsed, reason))
        return false;
    row = parsed;
    return true;
}

std::string formatCartridgeRow(const CartridgeRow& row)
{
    const std::string fields[cartridgeFieldCount] = {
        row.englishTitle,
        row.year,
        row.publisher,
        row.localTitle,
        row.board,
        std::to_string(row.mirroring),
        hex8(row.prgCrc),
        std::to_string(row.prgSize),
        hex8(row.chrCrc),
        std::to_string(row.chrSize),
        hex8(row.keyCrc),
        std::to_string(row.mapper),
        std::to_string(row.battery),
        hex8(row.romCrc),
        row.inesHeader,
    };
    std::string line;
    for (int i = 0; i < cartridgeFieldCount; ++i) {
        if (i > 0)
            line += '\t';
        line += fields[i];
    }
    return line;
}

ParsedCartridgeFile parseCartridgeFile(std::istream& in)
{
    ParsedCartridgeFile parsed;
    std::string line;
    std::size_t total = 0;
    for (int number = 1; readBoundedLine(in, line, total); ++number) {
        if (total > maxCartridgeFileBytes) {
            parsed.problems.push_back({number, "the file is larger than " +
                                                   std::to_string(maxCartridgeFileBytes >> 20) +
                                                   " MiB; the rest is not read"});
            break;
        }
        if (line.size() > maxCartridgeLineBytes) {
            parsed.problems.push_back(
                {number, "the line is longer than " + std::to_string(maxCartridgeLineBytes) + " bytes"});
            continue;
        }
        stripLineEnd(line);
        if (number == 1)
            stripByteOrderMark(line);
        if (line.empty())
            continue;
        if (!parsed.headerSeen) {
            parsed.headerSeen = true;
            if (!isCartridgeTsvHeader(line))
                parsed.problems.push_back({number, "expected the header line naming the fields"});
            continue;
        }
        CartridgeRow row;
        std::string reason;
        if (parseCartridgeRow(line, row, reason))
            parsed.rows.push_back(row);
        else
            parsed.problems.push_back({number, reason});
    }
    return parsed;
}
