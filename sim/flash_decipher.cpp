#include "flash_decipher.h"

#include "device/cipher_tables.h"
#include "sector_format.h"

#include <cstring>
#include <utility>

namespace sim {

namespace {

void store_le32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

uint32_t FlashDecipher::round(uint32_t x) const
{
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xFF]) ^ s_[2][(x >> 8) & 0xFF]) + s_[3][x & 0xFF];
}

void FlashDecipher::encipher(uint32_t& left, uint32_t& right) const
{
    for (int i = 0; i < 16; ++i) {
        left ^= p_[i];
        right ^= round(left);
        std::swap(left, right);
    }
    std::swap(left, right);
    right ^= p_[16];
    left ^= p_[17];
}

void FlashDecipher::decipher(uint32_t& left, uint32_t& right) const
{
    for (int i = 17; i > 1; --i) {
        left ^= p_[i];
        right ^= round(left);
        std::swap(left, right);
    }
    std::swap(left, right);
    right ^= p_[1];
    left ^= p_[0];
}

void FlashDecipher::set_key(const uint8_t key[8])
{
    std::memcpy(p_, blowfish_init_p, sizeof p_);
    std::memcpy(s_, blowfish_init_s, sizeof s_);
    int position = 0;
    for (uint32_t& word : p_) {
        uint32_t k = 0;
        for (int i = 0; i < 4; ++i, position = (position + 1) % 8)
            k = k << 8 | key[position];  // key bytes go most significant first
        word ^= k;
    }
    uint32_t l = 0;
    uint32_t r = 0;
    for (int i = 0; i < 18; i += 2) {
        encipher(l, r);
        p_[i] = l;
        p_[i + 1] = r;
    }
    for (auto& box : s_) {
        for (int i = 0; i < 256; i += 2) {
            encipher(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
}

void FlashDecipher::decipher_block(uint8_t block[8]) const
{
    uint32_t l = read_le32(block);
    uint32_t r = read_le32(block + 4);
    decipher(l, r);
    store_le32(block, l);
    store_le32(block + 4, r);
}

void FlashDecipher::encipher_block(uint8_t block[8]) const
{
    uint32_t l = read_le32(block);
    uint32_t r = read_le32(block + 4);
    encipher(l, r);
    store_le32(block, l);
    store_le32(block + 4, r);
}

}  // namespace sim
