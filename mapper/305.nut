// Kaiser KS7031 (NES 2.0 mapper 305): the ROM conversion of the FDS game
// Dracula II: Noroi no Fuuin. Written from the public wiki page on NES 2.0
// Mapper 305.
//
// $8000-$FFFF shows the first 32 KiB as sixteen 2 KiB banks in reverse
// order (bank 15 at $8000, bank 0 at $F800); $6000-$7FFF shows four 2 KiB
// banks set by writes to $8000, $8800, $9000 and $9800. So the first 32 KiB
// are read where they are fixed, 2 KiB at a time, and the rest through the
// four windows, 8 KiB per batch. CHR is 8 KiB of RAM; the board keeps no
// save.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0],
    ram = []
};

const BOARD = "Kaiser KS7031 (mapper 305)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < 16; bank++)
        cpu_read(d, 0xF800 - bank * 0x800, 0x800);
    for (local bank = 16; bank < prg_size / 0x800; bank += 4) {
        cpu_write(d, 0x8000, bank, 0x8800, bank + 1, 0x9000, bank + 2, 0x9800, bank + 3);
        cpu_read(d, 0x6000, 0x2000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
