// Namco 3446 board (iNES mapper 76): the Namco 108 with its CHR lines
// shifted up by one, so R2-R5 select 2 KiB banks at $0000, $0800, $1000 and
// $1800 (128 KiB) and R0/R1 go nowhere. Written from the public wiki pages
// on iNES Mapper 206 and the Namcot 108 family pinout.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, wired mirroring, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Namco 3446";
const CHR_LARGEST = 0x20000;
// R2-R5 are 2 KiB banks at $0000-$1800 in 2 KiB units: eight writes and
// 8 KiB per read.
CHR_REGISTERS <- [2, 3, 4, 5];
CHR_UNIT <- 2;

include("lib/namco_108.nut");
