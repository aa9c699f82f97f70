// Sachen 72008 (iNES mapper 133): the 72-pin Jovial Race. Written from the
// public wiki page on iNES Mapper 133.
//
// One latch at $4100 (mask $E100), below the ROM, so no bus conflicts: bit 2
// the 32 KiB PRG bank, bits 0-1 the 8 KiB CHR bank; 64 KiB of PRG and 32
// KiB of CHR at most. Soldered mirroring, no save RAM. The 60-pin Sachen
// 3009 board of the same games, a Namco 108 clone wired through feedback
// paths, is not covered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000],
    chr = [0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "Sachen 72008";
const LATCH = 0x4100;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x8000, 0x10000]);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, LATCH, bank << 2);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, LATCH, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
