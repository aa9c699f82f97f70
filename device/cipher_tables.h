// The initial Blowfish P-array and S-boxes (the fractional hexadecimal digits
// of pi). They live in the global namespace so that the simulated device can
// decipher with the very same tables that the device link enciphers with.
#pragma once

#include <cstdint>

extern const uint32_t blowfish_init_p[18];
extern const uint32_t blowfish_init_s[4][256];
