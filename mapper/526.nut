// The BJ-56 board (NES 2.0 mapper 526): a copy of Sangokushi: Chuugen no
// Hasha. Written from the public wiki page on NES 2.0 Mapper 526.
//
// $8008-$800B set the four 8 KiB PRG banks at $8000-$FFFF, $8000-$8007 the
// eight 1 KiB CHR banks. The one known cartridge has 128 KiB of each; the
// documentation gives no register width beyond it. No save RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "BJ-56 (mapper 526)";

include("lib/sizes.nut");

// All four PRG windows per batch: 32 KiB a read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 4) {
        cpu_write(d, 0x8008, bank, 0x8009, bank + 1, 0x800A, bank + 2, 0x800B, bank + 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// All eight CHR windows per batch: 8 KiB a read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        local writes = [this, d];
        for (local i = 0; i < 8; i++)
            writes.extend([0x8000 + i, bank + i]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
