// Whirlwind Manu's LH32 (iNES mapper 125): the cartridge conversion of Monty
// no Doki Doki Daisassou. Written from the public wiki page on iNES Mapper
// 125.
//
// 128 KiB of PRG: banks 12 and 13 fixed at $8000-$BFFF, 15 at $E000, 8 KiB
// of RAM at $C000 between them, and an 8 KiB window at $6000 whose bank is
// bits 0-3 of a write there. The dump reads banks 0-11 and 14 through the
// window and the fixed ones where they sit, in image order. CHR is 8 KiB of
// RAM; the work RAM has no battery and is not offered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Whirlwind Manu LH32";
const WINDOW = 0x6000;

include("lib/sizes.nut");

function through_window(d, bank)
{
    cpu_write(d, WINDOW, bank);
    cpu_read(d, WINDOW, 0x2000);
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000]);
    for (local bank = 0; bank < 12; bank++)
        through_window(d, bank);
    cpu_read(d, 0x8000, 0x4000);
    through_window(d, 14);
    cpu_read(d, 0xE000, 0x2000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
