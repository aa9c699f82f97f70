// One row of the cartridge database. The text fields point at NUL-terminated
// 8-bit strings that outlive the record (the built-in table's constant data,
// or the user catalogue's storage); none of them is ever null. prgCrc and
// chrCrc are 0 in rows whose source gives only romCrc. localTitle
// holds GBK bytes, the other texts UTF-8.
#pragma once

#include <cstdint>

struct CartridgeRecord {
    const char* englishTitle;
    const char* year;
    const char* publisher;
    const char* localTitle;
    const char* board;
    std::int32_t mirroring;  // 0 unspecified, 1 horizontal, 2 vertical, 4 four-screen
    std::uint32_t prgCrc;
    std::int32_t prgSize;  // bytes
    std::uint32_t chrCrc;  // 0 exactly when chrSize is 0
    std::int32_t chrSize;  // bytes; 0 when the board has no CHR ROM
    std::uint32_t keyCrc;  // CRC-32 of the 8 KiB the cartridge shows at 0xE000
    std::int32_t mapper;   // iNES mapper number, 0 to 4095 (past 255: NES 2.0)
    std::int32_t battery;  // 1 when the board keeps its RAM on a battery
    std::uint32_t romCrc;  // CRC-32 of PRG and CHR together: picks the exact row after a dump
    // The source's 16-byte header as 32 upper-case hex digits, or empty. A
    // DAT file that lists headered images is matched with it.
    const char* inesHeader;
};
