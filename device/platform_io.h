// Helpers shared by the platform files (not part of the device link's API).
#pragma once

#include "volume.h"

#include <cstdint>

// Unbuffered reads must start and end on sector boundaries. Windows refuses
// anything else; we refuse it on every platform so that a mapper script that
// works on one system works on all.
inline bool sector_aligned_span(int64_t offset, uint32_t length)
{
    return offset >= 0 && offset % kSectorSize == 0 && length % kSectorSize == 0 && length > 0 &&
           length <= INT32_MAX;
}

// The transfer area of an unbuffered read: the system wants an aligned buffer,
// and the caller's buffer (or bounce_buffer) has no such guarantee.
constexpr size_t kTransferAlignment = 4096;

inline size_t aligned_size(uint32_t length)
{
    return (static_cast<size_t>(length) + kTransferAlignment - 1) / kTransferAlignment * kTransferAlignment;
}
