// Jaleco JF-19 (iNES mapper 92): Moero!! Pro Soccer, Moero!! Pro Yakyuu '88
// Ketteiban. Written from the public wiki pages on iNES Mappers 072 and 092
// and on bus conflicts.
//
// The JF-17's latch (lib/jaleco_jf17.nut) with the PRG window moved: the
// first 16 KiB fixed at $8000, the bank (four bits, 256 KiB) at $C000. One
// 8 KiB CHR bank (128 KiB). Mirroring is soldered; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Jaleco JF-19";
PRG_LARGEST <- 0x40000;
FIXED_LOW <- true;

include("lib/jaleco_jf17.nut");
