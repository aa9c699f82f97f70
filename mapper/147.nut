// Sachen 3018 (iNES mapper 147): Chinese KungFu - Shaolin Warrior and its
// localisation Challenge of the Dragon. Written from the public wiki page on
// iNES Mapper 147.
//
// The 60-pin board: the JV001 chip (lib/jv001.nut) with its pins on D2-D7.
// Output bit 0 is PRG A15, bit 5 PRG A16 (the second 64 KiB chip), bits 1-4
// CHR A13-A16: 128 KiB of PRG in 32 KiB banks and 128 KiB of CHR in 8 KiB
// banks at most. The 72-pin board has a latch at $4102 in place of the
// chip, its bits where the chip's Input has them ([PCCC CP..]), so the same
// writes switch both. Soldered mirroring, no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Sachen 3018";

include("lib/sizes.nut");
include("lib/jv001.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        jv001_switch(d, (bank & 1) << 2 | (bank & 2) << 6);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        jv001_switch(d, bank << 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
