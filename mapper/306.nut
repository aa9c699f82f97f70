// Kaiser KS7016 (NES 2.0 mapper 306): the ROM conversion of the FDS game
// Exciting Basket. Written from the public wiki page on NES 2.0 Mapper 306.
//
// $8000-$FFFF is the last 32 KiB of the 128 KiB, fixed; $6000-$7FFF shows an
// 8 KiB bank latched from the address of a write that matches $D903: A6 set,
// A5-A4 and A3-A2 the bank number. Banks 0-11 so, then the last 32 KiB where
// it is fixed. CHR is 8 KiB of RAM; no save.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Kaiser KS7016 (mapper 306)";
const LATCH = 0xD943;  // $D903 with A6: all four bank bits from the address

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000]);
    for (local bank = 0; bank < 12; bank++) {
        cpu_write(d, LATCH | (bank >> 2) << 4 | (bank & 3) << 2, 0);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
