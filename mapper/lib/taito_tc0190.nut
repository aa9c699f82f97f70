// The Taito TC0190FMC's banking and dump (mappers 33 and 48). Each board's
// script gives BOARD and PRG_8000_EXTRA, the bits its $8000 writes carry
// beside the bank number.

include("lib/sizes.nut");

// Two banks at $8000-$BFFF per switch, the last 16 KiB fixed at $C000: the
// last four banks are read in one go, $8000/$8001 holding the two below the
// fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 4; bank += 2) {
        cpu_write(d, 0x8000, PRG_8000_EXTRA | bank, 0x8001, bank + 1);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, 0x8000, PRG_8000_EXTRA | (banks - 4), 0x8001, banks - 3);
    cpu_read(d, 0x8000, 0x8000);
}

// $8002/$8003 are 2 KiB banks numbered in 2 KiB units, $A000-$A003 1 KiB
// banks: six writes and 8 KiB per read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        cpu_write(d, 0x8002, kib / 2, 0x8003, kib / 2 + 1,
                  0xA000, kib + 4, 0xA001, kib + 5, 0xA002, kib + 6, 0xA003, kib + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
