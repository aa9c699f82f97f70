// Kaiser KS7012 (NES 2.0 mapper 346): the ROM conversion of the FDS game
// Zanac. Written from the public wiki page on NES 2.0 Mapper 346.
//
// A write to $E0A0 shows 32 KiB bank 0 at $8000, a write to $EE36 bank 1;
// nothing else is known of the decoding, so the script writes exactly
// there. CHR is 8 KiB of RAM; the 8 KiB at $6000 keeps no save.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x10000],
    chr = [0],
    ram = []
};

const BOARD = "Kaiser KS7012 (mapper 346)";
BANKS <- [0xE0A0, 0xEE36];

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x10000]);
    foreach (at in BANKS) {
        cpu_write(d, at, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
