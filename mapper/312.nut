// Kaiser KS7013B (NES 2.0 mapper 312): Kaiser's Highway Star. Written from
// the public wiki page on NES 2.0 Mapper 312.
//
// $8000-$BFFF shows the 16 KiB bank written to $6000-$7FFF (bits 0-2), below
// the ROM: no bus conflicts; $C000 bank 7, fixed. CHR is 8 KiB of RAM; no
// save.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Kaiser KS7013B (mapper 312)";
const BANK = 0x6000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000]);
    for (local bank = 0; bank < 7; bank++) {
        cpu_write(d, BANK, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, 0x4000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
