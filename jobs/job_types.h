#pragma once

// Kinds of cartridge job and the nametable mirroring codes. The numeric values
// are fixed: the mirroring code goes into the iNES header and the catalog's
// rows carry it as a plain integer.

enum class JobKind : int {
    DumpRom = 0,   // cartridge to ".nes"
    FlashRom = 1,  // ".nes" into a rewritable cartridge
    ReadRam = 2,   // battery RAM to ".sav"
    WriteRam = 3,  // ".sav" into battery RAM
};

enum class Mirroring : int {
    Unspecified = 0,
    Horizontal = 1,
    Vertical = 2,
    FourScreen = 4,  // 3 is never used
};
