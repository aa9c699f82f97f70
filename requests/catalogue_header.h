// What the catalogue row of a cartridge adds to its dump and its save: the
// reference dump's header once the whole image is known, and the size of
// the battery RAM.
#pragma once

#include "catalog/cartridge_record.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The rows whose whole ROM (PRG and CHR, no header) has this CRC-32 and
// these sizes, and the one header they give: empty when none of them carries
// a usable header, or when they give different ones. A header is usable when
// it announces exactly these sizes and no trainer.
struct WholeRomMatch {
    int rows = 0;
    const CartridgeRecord* first = nullptr;
    QByteArray header;
    bool headersDisagree = false;
};
WholeRomMatch matchWholeRom(std::uint32_t romCrc, std::int32_t prgSize, std::int32_t chrSize);

// A ReferenceHeaderLookup over the process catalogue: the header of the
// row that the whole image names, with a line saying whose it is; when the
// rows of the image disagree on it, false with a line saying so.
bool catalogueReferenceHeader(const std::uint8_t* rom, std::int32_t prgSize, std::int32_t chrSize,
                              std::uint8_t* header, QString& note);

// The bytes of battery RAM the row's board keeps: the NVRAM size of its
// NES 2.0 header, else its PRG-RAM size, else the usual 8 KiB; 0 when the
// row has no battery. Never below 8 KiB, the least a RAM job reads.
std::int32_t saveRamSize(const CartridgeRecord& row);

// The smallest save RAM a job reads or writes.
constexpr std::int32_t kSmallestSaveRam = 8192;
