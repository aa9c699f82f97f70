// Hengge Dianzi's BxROM variant (iNES mapper 177): oversize BNROM without bus
// conflicts, with switchable mirroring and banked, battery-backed WRAM.
//
// Written from the public wiki page on iNES Mapper 177.
//
// One latch in $8000-$FFFF: bits 0-4 the 32 KiB PRG bank (1 MiB), bit 5
// mirroring, bits 6-7 the 8 KiB WRAM bank at $6000-$7FFF. CHR is 8 KiB of
// RAM. The WRAM is always enabled; the dump writes WRAM bank 0 with each PRG
// bank, which changes nothing it reads.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

SIZE_NAME <- "Hengge BxROM (mapper 177)";
const PRG_LARGEST = 0x100000;
const WRAM_BANKED = true;

include("lib/bxrom_wram.nut");
