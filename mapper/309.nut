// Whirlwind Manu LH51 (NES 2.0 mapper 309): the ROM conversion of the FDS
// game Ai Senshi Nicol. Written from the public wiki page on NES 2.0 Mapper
// 309.
//
// $8000-$9FFF shows the 8 KiB bank written to $8000-$9FFF (bits 0-3);
// $A000-$FFFF banks 13-15, fixed. No bus conflicts are documented. CHR is
// 8 KiB of RAM; the 8 KiB at $6000 is work RAM without a battery.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "LH51 (mapper 309)";
const BANK = 0x8000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000]);
    for (local bank = 0; bank < 13; bank++) {
        cpu_write(d, BANK, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    cpu_read(d, 0xA000, 0x6000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
