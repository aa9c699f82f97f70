// NROM/CNROM multicarts (iNES mapper 58): 21-in-1, 68-in-1, 86-in-1 and
// the like. Written from the public wiki page on iNES Mapper 058.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A2-A0 are PRG A16-A14,
// A5-A3 CHR A15-A13, A6 the PRG mode (0: 32 KiB bank A2-A1 at $8000; 1: the
// 16 KiB bank A2-A0 at $8000 and again at $C000), A7 the mirroring. Up to
// 128 KiB PRG and 64 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Mapper 58 multicart";
const NROM_128 = 0x40;

include("lib/sizes.nut");

// One write per 32 KiB bank; a 16 KiB board shows its only bank twice.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x20000));
    if (prg_size == 0x4000) {
        cpu_write(d, 0x8000 | NROM_128, 0);
        cpu_read(d, 0x8000, prg_size);
        return;
    }
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x8000 | bank << 1, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x10000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | bank << 3, 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
