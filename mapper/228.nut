// Active Enterprises' Action 52 and Cheetahmen II (iNES mapper 228). Written
// from the public wiki page on iNES Mapper 228.
//
// One register at $8000-$FFFF takes the address of a write and the data's
// two low bits: A13 mirroring, A12-A11 which 512 KiB PRG chip answers,
// A10-A6 its 16 KiB bank, A5 the PRG mode (0: 32 KiB, the bank's low bit
// from CPU A14), A3-A0 and D1-D0 the 8 KiB CHR bank (512 KiB). Action 52
// has three PRG chips in sockets 0, 1 and 3, and its 1.5 MiB image holds
// them in that order; socket 2 is empty. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x180000, 0x200000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Mapper 228 (Action 52)";
const CHIP = 0x80000;

include("lib/sizes.nut");

// One write per 32 KiB bank. The image's third 512 KiB of a 1.5 MiB board
// sits in socket 3.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local offset = 0; offset < prg_size; offset += 0x8000) {
        local chip = offset / CHIP;
        if (prg_size == 3 * CHIP && chip == 2)
            chip = 3;
        local bank16 = (offset % CHIP) / 0x4000;
        cpu_write(d, 0x8000 | chip << 11 | bank16 << 6, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// One write per 8 KiB bank: its high four bits in the address, its low two
// in the data.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | bank >> 2, bank & 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
