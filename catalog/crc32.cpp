#include "crc32.h"

#include <array>

namespace {

std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

}  // namespace

std::uint32_t crc32(const void* data, std::int64_t length)
{
    if (data == nullptr || length <= 0)
        return 0;
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::uint32_t reg = 0xFFFFFFFFu;
    for (std::int64_t i = 0; i < length; ++i)
        reg = (reg >> 8) ^ table[(reg ^ bytes[i]) & 0xFFu];
    return reg ^ 0xFFFFFFFFu;
}
