// The Namco 108 with PPU A12 wired to CHR A16 (mappers 88 and 154): banking
// and dump. Each board's script gives BOARD.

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

// Up to 64 KiB, CHR A16 is not there and both pattern tables see the whole
// ROM: R0/R1 (2 KiB at $0000 and $0800, in 1 KiB units) give 4 KiB per read
// for four writes, where R2-R5 (1 KiB at $1000-$1C00) would cost twice as
// many writes per byte. A 128 KiB ROM shows its first half only at
// $0000-$0FFF and its second half only at $1000-$1FFF, so its second half
// is read 4 KiB at a time through R2-R5.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    local low_kib = chr_size < 0x10000 ? chr_size / 0x400 : 64;
    for (local kib = 0; kib < low_kib; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
    if (chr_size <= 0x10000)
        return;
    for (local kib = 0; kib < 64; kib += 4) {
        cpu_write(d, SELECT, 2, DATA, kib, SELECT, 3, DATA, kib + 1, SELECT, 4, DATA, kib + 2,
                  SELECT, 5, DATA, kib + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}
