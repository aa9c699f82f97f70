// Bit Corp.'s UNL-PCI556 (iNES mapper 38): Crime Busters. Written from the
// public wiki page on iNES Mapper 038.
//
// GNROM's latch at $7000-$7FFF, below the ROM, so without bus conflicts:
// bits 0-1 the 32 KiB PRG bank at $8000 (128 KiB), bits 2-3 the 8 KiB CHR
// bank (32 KiB). No RAM; mirroring hard-wired.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "Bit Corp. PCI556";
const LATCH = 0x7000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, LATCH, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, LATCH, bank << 2);
        ppu_read(d, 0x0000, 0x2000);
    }
}
