#include "record_submapper.h"

#include "hex_digit.h"
#include "ines/ines_header.h"

#include <cstring>

namespace {

// Header byte `index` of the 32 hex digits, or -1.
int headerByte(const char* hex, int index)
{
    const int high = hexDigit(hex[2 * index]);
    const int low = hexDigit(hex[2 * index + 1]);
    return high < 0 || low < 0 ? -1 : high << 4 | low;
}

}  // namespace

int recordSubmapper(const CartridgeRecord& record)
{
    if (std::strlen(record.inesHeader) != 32)
        return 0;
    const int flags7 = headerByte(record.inesHeader, 7);
    const int byte8 = headerByte(record.inesHeader, 8);
    if (flags7 < 0 || byte8 < 0)
        return 0;
    // Only the two bytes that say the layout and hold the submapper are read:
    // the others may be anything.
    std::uint8_t header[ines::kHeaderSize] = {};
    header[7] = static_cast<std::uint8_t>(flags7);
    header[8] = static_cast<std::uint8_t>(byte8);
    return ines::submapper_of(header);
}
