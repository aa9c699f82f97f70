// The standard reflected CRC-32 (polynomial 0xEDB88320, preset and final XOR
// all ones), the checksum of zlib, PNG and Ethernet.
#pragma once

#include <cstdint>

// Returns 0 when length is 0 or less, or when data is null.
std::uint32_t crc32(const void* data, std::int64_t length);
