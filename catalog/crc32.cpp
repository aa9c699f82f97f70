#include "crc32.h"

#include <zlib.h>

std::uint32_t crc32(const void* data, std::int64_t length)
{
    if (data == nullptr || length <= 0)
        return 0;
    return static_cast<std::uint32_t>(
        crc32_z(0, static_cast<const Bytef*>(data), static_cast<z_size_t>(length)));
}

std::uint32_t combineCrc32(std::uint32_t crcA, std::uint32_t crcB, std::int64_t lengthB)
{
    return static_cast<std::uint32_t>(crc32_combine64(crcA, crcB, static_cast<z_off64_t>(lengthB)));
}
