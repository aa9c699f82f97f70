#include "crc_list.h"

#include "hex_digit.h"
#include "mapper_boards.h"
#include "text_encoding.h"

#include "ines/ines_header.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <tuple>

namespace {

constexpr std::size_t headerBytes = 16;
constexpr std::int64_t keyBytes = 8192;
constexpr std::size_t maxTitleBytes = 127;

bool parseHex(const std::string& text, std::size_t digits, std::vector<std::uint8_t>& bytes)
{
    if (text.size() != digits)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < digits; i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return true;
}

bool parseCrc(const std::string& text, std::uint32_t& crc)
{
    std::vector<std::uint8_t> bytes;
    if (!parseHex(text, 8, bytes))
        return false;
    crc = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
          bytes[3];
    return true;
}

std::vector<std::string> splitCommas(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

std::string upperHex(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The list names images, not cartridges: sizes in NES 2.0's exponent form
// are read (and then judged as sizes), and byte 7 is always the mapper's
// high nibble.
constexpr ines::ReadPolicy listHeaderPolicy{ines::ExponentSizes::Accept, ines::MapperHighNibble::Always};

// The catalogue's code: 0 where the board switches mirroring itself, since
// the header's bit then says only how the game starts.
std::int32_t mirroringOf(ines::Mirroring mirroring, int mapper)
{
    if (mirroring == ines::Mirroring::FourScreen)
        return 4;
    if (mapperSwitchesMirroring(mapper))
        return 0;
    return mirroring == ines::Mirroring::Vertical ? 2 : 1;
}

std::string titleOf(std::string name)
{
    static const std::string extension = ".nes";
    if (name.size() > extension.size() &&
        std::equal(extension.rbegin(), extension.rend(), name.rbegin(),
                   [](char e, char c) { return e == ((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c); }))
        name.resize(name.size() - extension.size());
    if (name.size() > maxTitleBytes) {
        std::size_t cut = maxTitleBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return name;
}

using Identity = std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::int32_t, std::int32_t>;

Identity identityOf(const CartridgeRow& row)
{
    return {row.keyCrc, row.romCrc, row.prgSize, row.chrSize, row.mapper};
}

void stripLineEnd(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

}  // namespace

CrcEntryOutcome crcListRow(const std::string& name, const std::string& data, CartridgeRow& row,
                           std::string& reason)
{
    const std::vector<std::string> fields = splitCommas(data);
    std::uint32_t romCrc = 0;
    std::uint32_t keyCrc = 0;
    std::vector<std::uint8_t> header;
    if (fields.size() != 3 || !parseCrc(fields[0], romCrc) || !parseCrc(fields[1], keyCrc) ||
        !parseHex(fields[2], 2 * headerBytes, header) ||
        !ines::has_signature(header.data(), static_cast<std::int64_t>(header.size()))) {
        reason = "expected WHOLECRC,KEYCRC,HEADER: two CRC-32s and a 16-byte iNES header in hex";
        return CrcEntryOutcome::Malformed;
    }
    // Every fault but a missing signature is a size the test below refuses.
    ines::Header read;
    ines::read_header(header.data(), static_cast<std::int64_t>(header.size()), listHeaderPolicy, read);
    const int mapper = read.mapper;
    const std::int64_t prgSize = read.prg.bytes;
    const std::int64_t chrSize = read.chr.bytes;
    if (prgSize < keyBytes || chrSize < 0 || prgSize > INT32_MAX || chrSize > INT32_MAX ||
        prgSize % 1024 != 0 || chrSize % 1024 != 0) {
        reason = "PRG " + std::to_string(prgSize) + " bytes, CHR " + std::to_string(chrSize) +
                 " bytes: a row needs at least 8 KiB of PRG and whole KiB";
        return CrcEntryOutcome::UnusableSizes;
    }
    CartridgeRow made;
    made.englishTitle = titleOf(name);
    // The list says nothing of them; these are the catalogue's words for
    // "not known".
    made.year = "19??";
    made.publisher = ">";
    made.board = boardForMapper(mapper);
    made.mirroring = mirroringOf(read.mirroring, mapper);
    made.prgSize = static_cast<std::int32_t>(prgSize);
    made.chrSize = static_cast<std::int32_t>(chrSize);
    // Without CHR ROM the whole checksum is the PRG's; otherwise the list
    // gives neither part's.
    made.prgCrc = chrSize == 0 ? romCrc : 0;
    made.keyCrc = keyCrc;
    made.mapper = mapper;
    made.battery = read.battery ? 1 : 0;
    made.romCrc = romCrc;
    made.inesHeader = upperHex(fields[2]);
    // What is kept must be what the program reads back at start.
    CartridgeRow readBack;
    if (!parseCartridgeRow(formatCartridgeRow(made), readBack, reason))
        return CrcEntryOutcome::Malformed;
    row = std::move(readBack);
    return CrcEntryOutcome::Row;
}

CrcListRows readCrcList(std::istream& in, const std::vector<CartridgeRow>& earlier)
{
    CrcListRows result;
    std::set<Identity> known;
    for (const CartridgeRow& row : earlier)
        known.insert(identityOf(row));
    std::string content;
    std::istreambuf_iterator<char> it(in);
    for (const std::istreambuf_iterator<char> end; it != end && content.size() <= maxCrcListBytes; ++it)
        content.push_back(*it);
    if (content.size() > maxCrcListBytes) {
        result.problems.push_back({0, "the file is larger than " + std::to_string(maxCrcListBytes >> 20) +
                                          " MiB, more than any such list; nothing is read"});
        return result;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        lines.push_back(content.substr(start, end - start));
        stripLineEnd(lines.back());
        start = end + 1;
    }
    if (!lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0)
        lines[0].erase(0, 3);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        const int lineNumber = static_cast<int>(i) + 1;
        if (i + 1 >= lines.size() || lines[i + 1].empty()) {
            result.problems.push_back({lineNumber, "a name line without its checksum line"});
            continue;
        }
        ++result.entries;
        CartridgeRow row;
        std::string reason;
        const CrcEntryOutcome outcome = crcListRow(lines[i], lines[i + 1], row, reason);
        ++i;
        switch (outcome) {
        case CrcEntryOutcome::Row:
            if (known.count(identityOf(row)) != 0)
                ++result.alreadyKnown;
            else
                result.rows.push_back(std::move(row));
            break;
        case CrcEntryOutcome::Malformed:
            result.problems.push_back({lineNumber + 1, reason});
            break;
            break;
        case CrcEntryOutcome::UnusableSizes:
            ++result.unusableSizes;
            break;
        }
    }
    return result;
}
