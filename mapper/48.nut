// Taito TC0190FMC boards with a PAL16R4, and the TC0690 that does the same
// (iNES mapper 48). Written from the public wiki pages on iNES Mapper 048
// and iNES Mapper 033.
//
// The TC0190FMC's banking, with the registers decoded on A15-A13 and A1-A0:
//   $8000  8 KiB PRG bank at $8000 (bits 0-5)
//   $8001  8 KiB PRG bank at $A000
//   $8002  2 KiB CHR bank at $0000 and $8003 at $0800, in 2 KiB units
//   $A000-$A003  1 KiB CHR banks at $1000-$1C00
//   $C000-$C003  IRQ counter, $E000 mirroring (left alone)
// $C000-$FFFF is the last 16 KiB. No save RAM, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Taito TC0190FMC+PAL16R4";
const PRG_8000_EXTRA = 0x00;  // $8000 holds nothing but the bank here

include("lib/taito_tc0190.nut");
