// The flash data cipher: Blowfish (16 rounds, the standard key schedule) in
// ECB mode, except that the two 32-bit halves of a block are read from and
// written to its bytes little-endian, which is how the device deciphers them.
#pragma once

#include <cstddef>
#include <cstdint>

struct CipherState {
    uint32_t p[18];
    uint32_t s[4][256];
};

// The process-wide state that set_flash_key fills and encipher_blocks uses.
extern CipherState cipher_state;

// The standard key schedule over any state: starts from the initial tables,
// so a state never remembers an earlier key. `length` is 1 to 56 bytes.
void blowfish_key_schedule(CipherState& state, const uint8_t* key, size_t length);

// One block, halves as 32-bit values (the usual big-endian convention lives
// in the caller, not here).
void blowfish_encipher(const CipherState& state, uint32_t& left, uint32_t& right);

// Keys cipher_state with the 8-byte key that the device handed out.
void set_flash_key(const uint8_t key[8]);

// Enciphers `length` bytes in place as independent 8-byte blocks with
// cipher_state; a trailing partial block (never passed in practice) is left
// plain rather than read past.
void encipher_blocks(uint8_t* data, size_t length);
