#include "jobs/engine/flash_chips.h"

namespace {

// Codes and sizes as the parts' data sheets give them (byte mode).
const FlashPart kParts[] = {
    {0xBF, 0xB5, "39SF010A", 0x20000}, {0xBF, 0xB6, "39SF020A", 0x40000}, {0xBF, 0xB7, "39SF040", 0x80000},
    {0x01, 0x20, "29F010", 0x20000},   {0x01, 0xA4, "29F040", 0x80000},   {0xC2, 0xA4, "MX29F040", 0x80000},
};

}  // namespace

const FlashPart* find_flash_part(int maker, int device)
{
    for (const FlashPart& part : kParts)
        if (part.maker == (maker & 0xFF) && part.device == (device & 0xFF))
            return &part;
    return nullptr;
}
