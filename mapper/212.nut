// Super HiK 300-in-1 multicarts (iNES mapper 212). Written from the public
// wiki page on iNES Mapper 212.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A2-A0 are PRG A16-A14 and
// CHR A15-A13 together, A3 the mirroring, A14 the PRG layout (0: 16 KiB bank
// at $8000 and again at $C000; 1: 32 KiB bank A2-A1 at $8000). Up to
// 128 KiB PRG and 64 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Super HiK 300-in-1";

include("lib/sizes.nut");

// One write per 32 KiB bank; a 16 KiB board shows its only bank twice.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x20000));
    if (prg_size == 0x4000) {
        cpu_write(d, 0x8000, 0);
        cpu_read(d, 0x8000, prg_size);
        return;
    }
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0xC000 | bank << 1, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x10000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | bank, 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
