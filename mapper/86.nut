// Jaleco JF-13 (iNES mapper 86): Moero!! Pro Yakyuu (Red and Black). Written
// from the public wiki page on iNES Mapper 086.
//
// One register at $6000-$6FFF: bits 4-5 the 32 KiB PRG bank (128 KiB), bits
// 0-1 and 6 the 8 KiB CHR bank (64 KiB). $7000-$7FFF is the speech chip's,
// left alone. Below $8000 the PRG ROM stays off the bus: no bus conflicts.
// No RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Jaleco JF-13";
const REGISTER = 0x6000;
const CHR_LARGEST = 0x10000;
CHR_BITS <- [0, 1, 6];

include("lib/jaleco_jf_register.nut");
