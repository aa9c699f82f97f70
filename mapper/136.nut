// Sachen 3011 (iNES mapper 136): Joy Van Kid, Incantation, Mahjong Trap and
// one Mahjong Companion. Written from the public wiki page on iNES Mapper
// 136.
//
// The JV001 chip (lib/jv001.nut) with its pins on D0-D5: Output bits 0-2
// are CHR A13-A15, bit 4 PRG A15 (a wire added on Mahjong Companion's
// board). 64 KiB of PRG in 32 KiB banks and 64 KiB of CHR in 8 KiB banks at
// most; soldered mirroring, no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Sachen 3011";

include("lib/sizes.nut");
include("lib/jv001.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x8000, 0x10000]);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        jv001_switch(d, bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x10000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        jv001_switch(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
