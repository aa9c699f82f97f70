// Catalogue rows made from ".nes" images, for users who want their own
// cartridges in their catalogue file.
#pragma once

#include "cartridge_tsv.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t inesHeaderSize = 16;

struct InesLayout {
    std::int64_t trainerSize = 0;
    std::int64_t prgSize = 0;
    std::int64_t chrSize = 0;
    std::int32_t mapper = 0;
    std::int32_t mirroring = 0;
    std::int64_t imageSize() const { return std::int64_t(inesHeaderSize) + trainerSize + prgSize + chrSize; }
};

// Reads the 16-byte header of a file of fileSize bytes. Fails, with a reason
// fit to show, when the file is not an iNES image, when its size is not the
// one the header implies, or when it could not stand in the catalogue.
bool parseInesHeader(const std::uint8_t* header, std::int64_t fileSize, InesLayout& layout,
                     std::string& error);

// The row for a whole image whose header parseInesHeader accepted: keyCrc
// over the last 8 KiB of PRG (what a board with a fixed last bank shows at
// 0xE000 after power-on), year and publisher unknown, no board.
CartridgeRow catalogueRowFromImage(const std::uint8_t* image, const InesLayout& layout,
                                   const std::string& title);

// The file name without folder and extension, cut so that it is a valid
// englishTitle.
std::string catalogueTitleFromPath(const std::string& path);

// Text from outside (a file name, a DAT file) made fit for a text field of
// at most maxBytes: control characters become spaces, bytes of a text that
// is not UTF-8 become "?", outer spaces go, and a longer text is cut on a
// character boundary. May return an empty text.
std::string fitCatalogueText(std::string text, std::size_t maxBytes);
