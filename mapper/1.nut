// MMC1 boards (iNES mapper 1): SxROM (SAROM ... SXROM) with the MMC1B or a
// later revision, and rewritable SUROM-style boards with a flash chip.
//
// Written from the public wiki pages on MMC1 and SxROM (SUROM, SOROM, SXROM,
// SNROM wiring), and the 39SF010A/020A/040 flash datasheet.
//
// The chip and the boards' wiring are described in lib/mmc1.nut, the
// rewritable board in lib/mmc1_flash.nut.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x2000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = [0x2000, 0x4000, 0x8000]
};

// Whether setting RAM_DISABLE turns the RAM off on this board's MMC1.
RAM_CAN_BE_DISABLED <- true;

const BOARD = "MMC1";

include("lib/mmc1.nut");
include("lib/mmc1_flash.nut");
