#include "crc32.h"

#include <zlib.h>

#include <limits>

std::uint32_t crc32(const void* data, std::int64_t length)
{
    if (data == nullptr || length <= 0)
        return 0;
    return static_cast<std::uint32_t>(
        crc32_z(0, static_cast<const Bytef*>(data), static_cast<z_size_t>(length)));
}

std::uint32_t combineCrc32(std::uint32_t crcA, std::uint32_t crcB, std::int64_t lengthB)
{
    // crc32_combine64 is declared only where zlib is built for large files,
    // which Windows builds of zlib are not; crc32_combine takes a z_off_t,
    // 32 bits on Windows. Combining with the CRC-32 0 only moves crcA past
    // that many bytes, so a longer B is passed over in parts.
    constexpr std::int64_t longest = std::numeric_limits<z_off_t>::max();
    while (lengthB > longest) {
        crcA = static_cast<std::uint32_t>(crc32_combine(crcA, 0, static_cast<z_off_t>(longest)));
        lengthB -= longest;
    }
    return static_cast<std::uint32_t>(crc32_combine(crcA, crcB, static_cast<z_off_t>(lengthB)));
}
