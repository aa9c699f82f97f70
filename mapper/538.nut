// The 60-1064-16L board (NES 2.0 mapper 538): Super Soccer Champion, a
// cartridge conversion of a disk game. Written from the public wiki page
// on NES 2.0 Mapper 538.
//
// 128 KiB of PRG in 8 KiB banks. A write of v to $C000-$DFFF puts bank
// v | 1 at $6000 and, for an even v, bank v at $8000 (an odd v below 8
// gives bank 10 there); banks 13-15 are fixed at $A000-$FFFF. CHR is 8 KiB
// of RAM, and the save data is not kept.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "60-1064-16L (mapper 538)";
const BANKS = 0xC000;

include("lib/sizes.nut");

// Banks 0-11 in pairs, one write each: the even one at $8000, the odd one
// at $6000. The write of 12 then shows banks 12-15 at $8000-$FFFF at once.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < 12; bank += 2) {
        cpu_write(d, BANKS, bank);
        cpu_read(d, 0x8000, 0x2000);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_write(d, BANKS, 12);
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
