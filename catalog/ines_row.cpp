#include "ines_row.h"

#include "crc32.h"
#include "file_names.h"
#include "text_encoding.h"

#include <cstring>

namespace {

constexpr std::int64_t prgUnit = 16384;
constexpr std::int64_t chrUnit = 8192;
constexpr std::int64_t trainerBytes = 512;
constexpr std::size_t maxTitleBytes = 81;

bool isNes2(const std::uint8_t* header)
{
    return (header[7] & 0x0C) == 0x08;
}

// NES 2.0 keeps the high bits of the ROM sizes in byte 9; the nibble 0xF
// selects an exponent form that no cartridge of the catalogue uses.
bool readSizes(const std::uint8_t* header, InesLayout& layout, std::string& error)
{
    std::int64_t prgUnits = header[4];
    std::int64_t chrUnits = header[5];
    if (isNes2(header)) {
        const int prgHigh = header[9] & 0x0F;
        const int chrHigh = header[9] >> 4;
        if (prgHigh == 0x0F || chrHigh == 0x0F) {
            error = "ROM sizes in NES 2.0 exponent form are not supported";
            return false;
        }
        prgUnits |= std::int64_t(prgHigh) << 8;
        chrUnits |= std::int64_t(chrHigh) << 8;
    }
    layout.prgSize = prgUnits * prgUnit;
    layout.chrSize = chrUnits * chrUnit;
    layout.trainerSize = (header[6] & 0x04) ? trainerBytes : 0;
    if (layout.prgSize == 0) {
        error = "the header declares no PRG ROM";
        return false;
    }
    return true;
}

// Bits 8-11 come from byte 8 of an NES 2.0 header: numbers up to 4095.
bool readMapper(const std::uint8_t* header, InesLayout& layout, std::string& /*error*/)
{
    layout.mapper = (header[6] >> 4) | (header[7] & 0xF0);
    if (isNes2(header))
        layout.mapper |= (header[8] & 0x0F) << 8;
    return true;
}

std::int32_t mirroringFromFlags(std::uint8_t flags6)
{
    if (flags6 & 0x08)
        return 4;
    return (flags6 & 0x01) ? 2 : 1;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string fitCatalogueText(std::string text, std::size_t maxBytes)
{
    const bool utf8 = isValidUtf8(text);
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (!utf8 && byte >= 0x80))
            c = (byte < 0x80) ? ' ' : '?';
    }
    const std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    if (text.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && isContinuationByte(text[cut]))
            --cut;
        text.resize(cut);
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool parseInesHeader(const std::uint8_t* header, std::int64_t fileSize, InesLayout& layout,
                     std::string& error)
{
    if (fileSize < std::int64_t(inesHeaderSize) || std::memcmp(header, "NES\x1A", 4) != 0) {
        error = "not an iNES image (it does not start with \"NES\" and 0x1A)";
        return false;
    }
    InesLayout parsed;
    if (!readSizes(header, parsed, error) || !readMapper(header, parsed, error))
        return false;
    parsed.mirroring = mirroringFromFlags(header[6]);
    if (parsed.imageSize() != fileSize) {
        error = "the header implies " + std::to_string(parsed.imageSize()) + " bytes, but the file has " +
                std::to_string(fileSize);
        return false;
    }
    layout = parsed;
    return true;
}

CartridgeRow catalogueRowFromImage(const std::uint8_t* image, const InesLayout& layout,
                                   const std::string& title)
{
    const std::uint8_t* prg = image + inesHeaderSize + layout.trainerSize;
    const std::uint8_t* chr = prg + layout.prgSize;
    CartridgeRow row;
    row.englishTitle = title;
    row.year = "19??";
    row.publisher = ">";
    row.mirroring = layout.mirroring;
    row.prgCrc = crc32(prg, layout.prgSize);
    row.prgSize = static_cast<std::int32_t>(layout.prgSize);
    row.chrCrc = crc32(chr, layout.chrSize);
    row.chrSize = static_cast<std::int32_t>(layout.chrSize);
    row.keyCrc = crc32(prg + layout.prgSize - 8192, 8192);
    row.mapper = layout.mapper;
    row.battery = (image[6] & 0x02) ? 1 : 0;
    row.romCrc = crc32(prg, layout.prgSize + layout.chrSize);
    return row;
}

std::string catalogueTitleFromPath(const std::string& path)
{
    std::string title = fitCatalogueText(fileName(filePath(path).stem()), maxTitleBytes);
    return title.empty() ? "Unknown" : title;
}
