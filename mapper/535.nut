// Whirlwind Manu's LH53 (NES 2.0 mapper 535): the cartridge conversion of
// the disk game Nazo no Murasamejou. Written from the public wiki page on
// NES 2.0 Mapper 535.
//
// 128 KiB of PRG in 8 KiB banks: $6000 shows the bank written to $F000;
// the last 32 KiB is fixed at $8000, with work RAM over $B800-$D7FF, so
// banks 12 and 15 are read in place and the others at $6000. CHR is 8 KiB
// of RAM; the game saves nothing.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "LH53 (mapper 535)";
const BANK = 0xF000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < 16; bank++) {
        if (bank == 12) {
            cpu_read(d, 0x8000, 0x2000);
        } else if (bank == 15) {
            cpu_read(d, 0xE000, 0x2000);
        } else {
            cpu_write(d, BANK, bank);
            cpu_read(d, 0x6000, 0x2000);
        }
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
