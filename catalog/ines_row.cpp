#include "ines_row.h"

#include "crc32.h"
#include "file_names.h"
#include "text_encoding.h"

#include "ines/ines_header.h"

#include <cstring>

namespace {

constexpr std::size_t maxTitleBytes = 81;

// A catalogue row stands for a cartridge: a size in NES 2.0's exponent form
// is no chip's size. Byte 7 is always taken as the mapper's high nibble.
constexpr ines::ReadPolicy rowHeaderPolicy{ines::ExponentSizes::Refuse, ines::MapperHighNibble::Always};

// The catalogue's mirroring codes.
std::int32_t mirroringCode(ines::Mirroring mirroring)
{
    switch (mirroring) {
    case ines::Mirroring::FourScreen:
        return 4;
    case ines::Mirroring::Vertical:
        return 2;
    case ines::Mirroring::Horizontal:
        break;
    }
    return 1;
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
    ines::Header read;
    switch (ines::read_header(header, fileSize, rowHeaderPolicy, read)) {
    case ines::HeaderFault::NotInes:
        error = "not an iNES image (it does not start with \"NES\" and 0x1A)";
        return false;
    case ines::HeaderFault::ExponentSize:
    case ines::HeaderFault::PastLargestSize:
        error = "ROM sizes in NES 2.0 exponent form are not supported";
        return false;
    case ines::HeaderFault::NoPrg:
        error = "the header declares no PRG ROM";
        return false;
    case ines::HeaderFault::None:
        break;
    }
    InesLayout parsed;
    parsed.trainerSize = read.trainerSize;
    parsed.prgSize = read.prg.bytes;
    parsed.chrSize = read.chr.bytes;
    parsed.mapper = read.mapper;
    parsed.mirroring = mirroringCode(read.mirroring);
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
