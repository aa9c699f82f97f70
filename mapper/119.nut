// TQROM (iNES mapper 119): Pinbot, High Speed. Written from the public wiki
// pages on the MMC3 and on MMC3 with CHR ROM and CHR RAM.
//
// An MMC3 whose CHR A16 (bit 6 of a 1 KiB bank number) picks 8 KiB of CHR
// RAM instead of the 64 KiB of CHR ROM: banks $00-$3F are the ROM, all of
// it, so a dump banks as on any MMC3.
//   $8000 bank select  bits 0-2: which of R0-R7 the next $8001 write loads
//   $8001 bank data
// PRG, 8 KiB banks; mode 0: R6 at $8000, R7 at $A000, the last 16 KiB
// fixed. CHR: R0 and R1 are 2 KiB banks at $0000 and $0800 in 1 KiB units.
// No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "TQROM";

const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");
include("lib/mmc3_prg.nut");

// The two 2 KiB registers reach 4 KiB with four writes, bit 6 clear.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x10000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
