// The flash chips that rewritable cartridges carry, by the JEDEC codes they
// answer in their autoselect (product-id) mode: the maker code at an even
// address, the device code at the next odd one. A flash script reads the two
// codes on its board and the job names the chip from this table.
#pragma once

#include <cstdint>

struct FlashPart {
    uint8_t maker;
    uint8_t device;
    const char* name;
    int32_t bytes;
};

// The part that answers these codes, or nullptr for codes of no part known
// here (another family, a mask ROM, or a chip that ignored the command and
// showed its array).
const FlashPart* find_flash_part(int maker, int device);
