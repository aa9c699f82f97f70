// The 09-034A ROM conversions of FDS games (NES 2.0 mapper 304): Super
// Mario Bros. 2, Volleyball, Zanac. Written from the public wiki page on
// NES 2.0 Mapper 304.
//
// $8000-$FFFF is the first 32 KiB, fixed; $6000-$7FFF shows 8 KiB bank 4,
// or 5 with $4027 bit 0 set. So 48 KiB of PRG; CHR is 8 KiB, ROM or RAM,
// not banked. No RAM to save. The 40 KiB builds (bank 4 alone) are not
// offered: their size needs the exponent form of an NES 2.0 header, which
// Kestrel does not write yet.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0xC000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "09-034A FDS conversion (mapper 304)";
const BANK = 0x4027;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0xC000]);
    cpu_read(d, 0x8000, 0x8000);
    for (local bank = 0; bank < 2; bank++) {
        cpu_write(d, BANK, bank);
        cpu_read(d, 0x6000, 0x2000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
