// The standard reflected CRC-32 (polynomial 0xEDB88320, preset and final XOR
// all ones), the checksum of zlib, PNG and Ethernet: zlib's implementation,
// which works on several bytes at a time, so that megabyte ROMs and whole
// collections are summed as fast as the 8 KiB lookup key.
#pragma once

#include <cstdint>

// Returns 0 when length is 0 or less, or when data is null.
std::uint32_t crc32(const void* data, std::int64_t length);

// The CRC-32 of A followed by B, from the CRC-32 of A, that of B and the
// length of B, without a pass over either.
std::uint32_t combineCrc32(std::uint32_t crcA, std::uint32_t crcB, std::int64_t lengthB);
