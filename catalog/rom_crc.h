// CRC-32 of whole ROMs, which run to megabytes where the lookup key is 8 KiB:
// zlib's implementation works on several bytes at a time and is about ten
// times faster than the byte-wise table of crc32.h, with the same results.
// Reading a collection of thousands of images is bound by it.
#pragma once

#include <cstdint>

// The same value as crc32(data, length).
std::uint32_t romCrc32(const void* data, std::int64_t length);

// The CRC-32 of A followed by B, from the CRC-32 of A, that of B and the
// length of B, without a pass over either.
std::uint32_t combineCrc32(std::uint32_t crcA, std::uint32_t crcB, std::int64_t lengthB);
