// ET-4310 and K-1010 multicarts (iNES mapper 225): 52 Games, 58-in-1,
// 64-in-1. Written from the public wiki page on iNES Mapper 225.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A11-A6 the 16 KiB PRG
// bank, A5-A0 the 8 KiB CHR bank, A14 bit 6 of both, A12 the PRG mode (0:
// 32 KiB, the bank's low bit ignored; 1: 16 KiB at $8000 and again at
// $C000), A13 the mirroring. Up to 2 MiB PRG and 1 MiB CHR. The four 4-bit
// RAM cells at $5800 are the menu's, not a save, and are left alone.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "Mapper 225 multicart";

include("lib/sizes.nut");

// The address that selects 16 KiB PRG bank `prg` and 8 KiB CHR bank `chr`,
// which share bit 6 (A14).
function latch_address(prg, chr)
{
    return 0x8000 | (prg & 0x3F) << 6 | (chr & 0x3F) | ((prg | chr) & 0x40) << 8;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, latch_address(bank * 2, 0), 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// A CHR bank's bit 6 is the PRG bank's too, which the CHR reads do not mind.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, latch_address(0, bank), 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
