// MRCM's Mario-themed hacks (iNES mapper 196). Written from the public wiki
// pages on iNES Mapper 196 and the MMC3.
//
// An MMC3 clone whose A0 input is CPU A1 on some boards and CPU A2 on
// others, which the header does not always tell. $8000 (A0-A3 all 0) is the
// bank select on every board; $8006 (A0 and A3 0, A1 and A2 1) the bank
// data on both, and on the boards whose wiring is not known either (the
// wiki's heuristic takes A1, A2 or A3 set, A0 clear, for A0). Then as on the
// MMC3: R6/R7 8 KiB PRG banks at $8000/$A000 in mode 0 below the fixed last
// 16 KiB, R0/R1 2 KiB CHR banks at $0000/$0800. No save RAM. The boards
// with mapper 189-style PRG banking (submapper 3) are not covered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "MRCM MMC3";

const SELECT = 0x8000;
const DATA = 0x8006;

include("lib/sizes.nut");
include("lib/mmc3_prg.nut");
include("lib/mmc3_chr.nut");

