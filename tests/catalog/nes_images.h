// Synthetic .nes images for the collection tests. Every 256-byte block of
// PRG and CHR differs from its neighbours and from other seeds, so that an
// image read wrongly, or mixed up with another, shows in a byte-for-byte
// comparison.
#pragma once

#include <string>

inline std::string nesImage(int prgKiB, int chrKiB, int mapper, int seed, const std::string& lastPrgBank = {})
{
    std::string image("NES\x1A", 4);
    image += static_cast<char>(prgKiB / 16);
    image += static_cast<char>(chrKiB / 8);
    image += static_cast<char>((mapper & 0x0F) << 4 | 0x01);  // vertical mirroring
    image += static_cast<char>(mapper & 0xF0);
    image += std::string(8, '\0');
    const int romBytes = (prgKiB + chrKiB) * 1024;
    for (int i = 0; i < romBytes; ++i)
        image += static_cast<char>(i * 7 + seed * 31 + (i >> 8) * 13);
    if (!lastPrgBank.empty())
        image.replace(16 + prgKiB * 1024 - 8192, 8192, lastPrgBank);
    return image;
}
