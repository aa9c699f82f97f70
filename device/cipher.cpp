#include "cipher.h"

#include "cipher_tables.h"

#include <cstring>

CipherState cipher_state;

namespace {

uint32_t round_function(const CipherState& state, uint32_t x)
{
    return ((state.s[0][x >> 24] + state.s[1][(x >> 16) & 0xFF]) ^ state.s[2][(x >> 8) & 0xFF]) +
           state.s[3][x & 0xFF];
}

uint32_t next_key_word(const uint8_t* key, size_t length, size_t& position)
{
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        word = (word << 8) | key[position];
        position = (position + 1) % length;
    }
    return word;
}

uint32_t load_le32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void store_le32(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void blowfish_encipher(const CipherState& state, uint32_t& left, uint32_t& right)
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 0; i < 16; ++i) {
        l ^= state.p[i];
        r ^= round_function(state, l);
        const uint32_t t = l;
        l = r;
        r = t;
    }
    // Undo the last exchange, then whiten with the two remaining subkeys.
    const uint32_t t = l;
    l = r;
    r = t;
    r ^= state.p[16];
    l ^= state.p[17];
    left = l;
    right = r;
}

void blowfish_key_schedule(CipherState& state, const uint8_t* key, size_t length)
{
    std::memcpy(state.p, blowfish_init_p, sizeof state.p);
    std::memcpy(state.s, blowfish_init_s, sizeof state.s);
    size_t position = 0;
    for (uint32_t& word : state.p)
        word ^= next_key_word(key, length, position);

    uint32_t l = 0;
    uint32_t r = 0;
    for (int i = 0; i < 18; i += 2) {
        blowfish_encipher(state, l, r);
        state.p[i] = l;
        state.p[i + 1] = r;
    }
    for (auto& box : state.s) {
        for (int i = 0; i < 256; i += 2) {
            blowfish_encipher(state, l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
}

void set_flash_key(const uint8_t key[8])
{
    blowfish_key_schedule(cipher_state, key, 8);
}

void encipher_blocks(uint8_t* data, size_t length)
{
    for (size_t at = 0; at + 8 <= length; at += 8) {
        uint32_t l = load_le32(data + at);
        uint32_t r = load_le32(data + at + 4);
        blowfish_encipher(cipher_state, l, r);
        store_le32(data + at, l);
        store_le32(data + at + 4, r);
    }
}
