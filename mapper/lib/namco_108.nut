// The Namco 108's banking and dump, shared by mappers 206 and 95. Each
// board's script gives BOARD, SIZES and CHR_LARGEST.

const SELECT = 0x8000;  // even addresses of $8000-$9FFF: which of R0-R7
const DATA = 0x8001;    // odd addresses: loads it

include("lib/sizes.nut");

// R6 and R7 put two banks at $8000-$BFFF; the last 16 KiB is fixed at
// $C000. The last four banks are read in one go, R6/R7 holding the two
// below the fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 4; bank += 2) {
        cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, SELECT, 6, DATA, banks - 4, SELECT, 7, DATA, banks - 3);
    cpu_read(d, 0x8000, 0x8000);
}

// R0 and R1 are 2 KiB banks at $0000 and $0800 (in 1 KiB units, bit 0
// ignored): 4 KiB for four writes, one batch. The 1 KiB registers R2-R5
// would cost twice as many writes per byte.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
