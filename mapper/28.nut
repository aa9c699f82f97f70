// The Action 53 multicart mapper (iNES mapper 28).
//
// Written from the public wiki page on the Action 53 mapper.
//
// A write to $5000-$5FFF selects one of four registers ($00 CHR bank, $01
// inner PRG bank, $80 mode, $81 outer PRG bank), a write to $8000-$FFFF
// loads it; there are no bus conflicts. Mode $02 (32 KiB PRG banks, a
// 32 KiB outer bank, vertical mirroring) hands the whole bank number to the
// outer register, PRG A22-A15: with it selected, each 32 KiB bank costs one
// write. CHR is RAM (up to 32 KiB) on the boards made; should one carry ROM,
// register $00 picks its 8 KiB bank (A14-A13). No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000],
    ram = []
};

const SELECT = 0x5000;
const VALUE = 0x8000;
const CHR_BANK = 0x00;
const MODE = 0x80;
const OUTER_BANK = 0x81;
const MODE_32K = 0x02;

SIZE_NAME <- "Action 53";

include("lib/sizes.nut");

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    cpu_write(d, SELECT, MODE, VALUE, MODE_32K, SELECT, OUTER_BANK, VALUE, 0);
    cpu_read(d, 0x8000, 0x8000);
    for (local bank = 1; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, VALUE, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    cpu_write(d, SELECT, CHR_BANK, VALUE, 0);
    ppu_read(d, 0x0000, 0x2000);
    for (local bank = 1; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, VALUE, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
