// The MMC3 clone board of Sugoro Quest and Du Shen (iNES mapper 191).
// Written from the public wiki pages on iNES Mapper 191, 119 and the MMC3.
//
// TQROM's scheme with CHR A17: bit 7 of a 1 KiB CHR bank number picks 2 KiB
// of CHR RAM instead of the CHR ROM, which so has 128 KiB at most. The dump
// reads the ROM through R0/R1 ($8000 select, $8001 data; 4 KiB a batch) with
// bit 7 clear, and PRG through R6/R7, two 8 KiB banks per batch below the
// last two, fixed. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "MMC3 with 2 KiB CHR RAM (mapper 191)";
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");
include("lib/mmc3_prg.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
