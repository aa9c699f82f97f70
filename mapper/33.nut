// Taito TC0190FMC boards (iNES mapper 33). Written from the public wiki
// page on iNES Mapper 033.
//
// Registers in $8000-$BFFF, decoded on A15, A13 and A1-A0:
//   $8000  bits 0-5: 8 KiB PRG bank at $8000; bit 6: mirroring
//   $8001  8 KiB PRG bank at $A000
//   $8002  2 KiB CHR bank at $0000 and $8003 at $0800, in 2 KiB units
//          (unlike the MMC3's 1 KiB numbering)
//   $A000-$A003  1 KiB CHR banks at $1000-$1C00
// $C000-$FFFF is the last 16 KiB. No IRQ, no save RAM, no bus conflicts.
// The PRG bank writes to $8000 also set the mirroring (vertical here), which
// nothing read through the device depends on.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Taito TC0190FMC";
const PRG_8000_EXTRA = 0x00;  // mirroring bit: vertical

include("lib/taito_tc0190.nut");
