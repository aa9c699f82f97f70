// A zeroed batch of command sectors under construction.
#pragma once

#include "volume.h"

#include <cstdint>
#include <vector>

class SectorBatch {
public:
    // A count that is negative, or too large for a 32-bit byte count, makes
    // an empty batch, and so does a batch that cannot be allocated.
    explicit SectorBatch(int64_t sectors);

    uint8_t* sector(size_t index) { return bytes_.data() + index * kSectorSize; }
    size_t sectors() const { return bytes_.size() / kSectorSize; }

    // Frames and writes the batch; an empty batch empties CMD.CMD.
    int32_t send();

private:
    std::vector<uint8_t> bytes_;
};

// Sector field writers; multi-byte fields are little-endian.
void put_le16(uint8_t* at, uint32_t value);
void put_le32(uint8_t* at, uint32_t value);
void set_command(uint8_t* sector, uint8_t group, uint8_t code);
