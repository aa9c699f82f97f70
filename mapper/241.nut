// BxROM with 8 KiB of WRAM (iNES mapper 241): Hengge Dianzi games and
// educational cartridges.
//
// Written from the public wiki pages on iNES Mapper 241 and 034.
//
// A latch written anywhere in $8000-$FFFF selects the 32 KiB PRG bank; the
// board keeps the ROM off the bus meanwhile (no bus conflicts). CHR is 8 KiB
// of RAM. The WRAM at $6000-$7FFF is always enabled.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

SIZE_NAME <- "BxROM with WRAM (mapper 241)";
const PRG_LARGEST = 0x200000;
const WRAM_BANKED = false;

include("lib/bxrom_wram.nut");
