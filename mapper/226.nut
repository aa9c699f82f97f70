// 76-in-1, Super 42-in-1 and 63-in-1 multicarts (iNES mapper 226). Written
// from the public wiki page on iNES Mapper 226.
//
// Two registers in $8000-$FFFF, told apart by A0. $8000: bits 0-4 and 7
// the low six bits of the 16 KiB PRG bank, bit 5 the mode (0: 32 KiB, the
// bank's low bit ignored; 1: 16 KiB twice), bit 6 the mirroring. $8001:
// bit 0 the bank's bit 6 (2 MiB). CHR is 8 KiB of RAM; no save RAM, no bus
// conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "Mapper 226 multicart";
const LOW = 0x8000;
const HIGH = 0x8001;

include("lib/sizes.nut");

// One write per 32 KiB; $8001 with the first and again at each 1 MiB.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        local bank16 = bank * 2;
        local low = (bank16 & 0x1F) | (bank16 & 0x20) << 2;
        if (bank16 % 0x40 == 0)
            cpu_write(d, HIGH, bank16 >> 6, LOW, low);
        else
            cpu_write(d, LOW, low);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
