// TXC 01-22003-400, 01-22111-100, 01-22270-000 (iNES mapper 132): Qi Wang,
// Creatom, Mahjong Block, Venice Beach Volley, Rad Racket. Written from the
// public wiki page on iNES Mapper 132.
//
// TXC's 05-00002-010 chip: $4102 loads P (bits 0-2), a write to $4100 copies
// P into R (with Invert, $4101, and Increment, $4103, both 0), and any write
// to $8000-$FFFF puts R on the banking pins: bit 2 PRG A15, bits 1-0 CHR
// A14-A13. The chip ignores the value written to $8000, so a bus conflict
// there cannot change the bank. 64 KiB of PRG, 32 KiB of CHR at most; no
// save RAM. (The 01-22270-000 built with a 74LS161 latch instead is not
// covered.)
//
// A switch is $4102, $4100, $8000 in one batch; Invert and Increment are
// cleared in the first, and nothing else writes them.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x2000, 0x8000, 0x10000],
    chr = [0, 0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "TXC 01-22211";

const INVERT = 0x4101;
const INCREMENT = 0x4103;
const ASK = 0x4102;
const TAKE = 0x4100;
const PINS = 0x8000;

include("lib/sizes.nut");

function switch_to(d, value, first)
{
    if (first)
        cpu_write(d, INVERT, 0, INCREMENT, 0, ASK, value, TAKE, 0, PINS, 0);
    else
        cpu_write(d, ASK, value, TAKE, 0, PINS, 0);
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x2000, 0x8000, 0x10000]);
    // An 8 KiB ROM sees none of A13-A15 and fills the window four times.
    for (local bank = 0; bank < (prg_size + 0x7FFF) / 0x8000; bank++) {
        switch_to(d, bank << 2, bank == 0);
        cpu_read(d, 0x8000, prg_size < 0x8000 ? prg_size : 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000]);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        switch_to(d, bank, false);
        ppu_read(d, 0x0000, 0x2000);
    }
}
