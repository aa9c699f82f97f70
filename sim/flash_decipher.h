// The device's side of the flash data cipher: Blowfish with little-endian
// block halves, keyed with the 8-byte flash key the device handed out.
#pragma once

#include <cstdint>

namespace sim {

class FlashDecipher {
public:
    void set_key(const uint8_t key[8]);
    void decipher_block(uint8_t block[8]) const;
    // Only needed to check the decipher against the host's direction.
    void encipher_block(uint8_t block[8]) const;

private:
    uint32_t round(uint32_t x) const;
    void encipher(uint32_t& left, uint32_t& right) const;
    void decipher(uint32_t& left, uint32_t& right) const;

    uint32_t p_[18] = {};
    uint32_t s_[4][256] = {};
};

}  // namespace sim
