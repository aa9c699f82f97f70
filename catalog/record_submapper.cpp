#include "record_submapper.h"

#include <cstring>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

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
    if (flags7 < 0 || byte8 < 0 || (flags7 & 0x0C) != 0x08)
        return 0;
    return byte8 >> 4;
}
