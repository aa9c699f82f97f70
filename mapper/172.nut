// Super Mega P-4070 (iNES mapper 172): 1991 Du Ma Racing, Mahjong Block,
// Venice Beach Volley. Written from the public wiki page on iNES Mapper 172.
//
// The JV001 chip (lib/jv001.nut) mounted the other way round: its pins D0-D5
// are CPU D5-D0, so Output bits 0-1 (CHR A13-A14) are written as CPU bits 5
// and 4. 32 KiB of PRG, not banked; 32 KiB of CHR in 8 KiB banks at most.
// The $8000 write sets the mirroring too (horizontal, with Invert clear),
// which a dump does not look at. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000],
    chr = [0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "Super Mega P-4070";

include("lib/sizes.nut");
include("lib/jv001.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x8000]);
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        jv001_switch(d, (bank & 1) << 5 | (bank & 2) << 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
