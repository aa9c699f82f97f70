// Jaleco JF-11 and JF-14 (iNES mapper 140): Bio Senshi Dan, Mississippi
// Satsujin Jiken and others. Written from the public wiki page on iNES
// Mapper 140.
//
// GNROM with its register moved to $6000-$7FFF (so there is no save RAM):
// bits 4-5 the 32 KiB PRG bank (128 KiB), bits 0-3 the 8 KiB CHR bank
// (128 KiB). Below $8000 the PRG ROM stays off the bus: no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Jaleco JF-11/JF-14";
const REGISTER = 0x6000;
const CHR_LARGEST = 0x20000;
CHR_BITS <- [0, 1, 2, 3];

include("lib/jaleco_jf_register.nut");
