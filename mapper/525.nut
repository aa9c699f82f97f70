// Kaiser's KS7021A board (NES 2.0 mapper 525): VRC2 games such as Contra
// and Getsu Fuuma Den rewired to discrete logic. Written from the public
// wiki page on NES 2.0 Mapper 525.
//
// $8000 bits 1-3 select the 16 KiB PRG bank at $8000-$BFFF; what
// $C000-$FFFF shows is not documented, so every bank is read at $8000.
// $B000-$B007 select the eight 1 KiB CHR banks. 128 KiB of each on the
// known cartridges; no save RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "KS7021A (mapper 525)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank << 1);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// All eight CHR windows per batch: 8 KiB a read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        local writes = [this, d];
        for (local i = 0; i < 8; i++)
            writes.extend([0xB000 + i, bank + i]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
