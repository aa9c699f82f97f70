#include "catalogue_header.h"

#include "catalog/catalogue.h"
#include "catalog/crc32.h"
#include "catalog/record_text.h"

#include "jobs/ines_header.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// A header that the dump's bytes can stand behind: the sizes it announces
// are the ones read, and it puts nothing between itself and the PRG.
QByteArray usableHeader(const CartridgeRecord& row, std::int32_t prgSize, std::int32_t chrSize)
{
    const QByteArray header = QByteArray::fromHex(QByteArray(row.inesHeader));
    if (header.size() != kInesHeaderSize)
        return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(header.constData());
    InesImageLayout layout;
    if (!read_ines_layout(bytes, header.size(), layout) || layout.trainerSize != 0 ||
        layout.prgSize != prgSize || layout.chrSize != chrSize)
        return {};
    return header;
}

}  // namespace

WholeRomMatch matchWholeRom(std::uint32_t romCrc, std::int32_t prgSize, std::int32_t chrSize)
{
    WholeRomMatch match;
    const Catalogue& catalogue = processCatalogue();
    for (int i = 0; i < catalogue.size(); ++i) {
        const CartridgeRecord& row = catalogue.row(i);
        if (row.romCrc != romCrc || row.prgSize != prgSize || row.chrSize != chrSize)
            continue;
        if (match.rows++ == 0)
            match.first = &row;
        const QByteArray header = usableHeader(row, prgSize, chrSize);
        if (header.isEmpty())
            continue;
        if (match.header.isEmpty() && !match.headersDisagree)
            match.header = header;
        else if (header != match.header)
            match.headersDisagree = true;
    }
    if (match.headersDisagree)
        match.header.clear();
    return match;
}

bool catalogueReferenceHeader(const std::uint8_t* rom, std::int32_t prgSize, std::int32_t chrSize,
                              std::uint8_t* header, QString& note)
{
    const std::uint32_t crc = crc32(rom, std::int64_t{prgSize} + chrSize);
    const WholeRomMatch match = matchWholeRom(crc, prgSize, chrSize);
    if (match.headersDisagree) {
        note = QCoreApplication::translate("MainTab",
                                           "%1 cartridges of the catalogue have this image, with different "
                                           "headers: none of them is written.")
                   .arg(match.rows);
        return false;
    }
    if (match.header.isEmpty())
        return false;
    std::memcpy(header, match.header.constData(), kInesHeaderSize);
    note = QCoreApplication::translate("MainTab", "Header: the reference header of %1 from the catalogue.")
               .arg(catalogueText(match.first->englishTitle));
    return true;
}

std::int32_t saveRamSize(const CartridgeRecord& row)
{
    if (row.battery == 0)
        return 0;
    const QByteArray header = QByteArray::fromHex(QByteArray(row.inesHeader));
    std::int32_t bytes = 0;
    if (header.size() == kInesHeaderSize) {
        const ines::RamSizes ram = ines::ram_sizes(reinterpret_cast<const uint8_t*>(header.constData()));
        bytes = ram.prgNvram != 0 ? ram.prgNvram : ram.prgRam;
    }
    return bytes < kSmallestSaveRam ? kSmallestSaveRam : bytes;
}
