// Kasheng SFC-02B/-03/-004 (iNES mapper 115): Yu Yu Hakusho Final, Garou
// Densetsu Special, Thunderbolt Fighting Plane, 1997 Super HiK 16-in-1.
// Written from the public wiki pages on iNES Mapper 115 and the MMC3.
//
// An MMC3 clone and two registers at $6000-$7FFF (mask $E003):
//   $6000  bit 7: NROM mode, bits 3-1 PRG A17-A15 with bit 5 set (CPU A14
//          for A14, one 32 KiB bank); bit 6 PRG A18
//   $6001  bit 0: CHR A18, the outer 256 KiB of CHR
// PRG: one $6000 write per 32 KiB, up to 512 KiB. CHR through the MMC3's
// R0/R1 ($8000 select, $8001 data; 2 KiB banks at $0000/$0800), with $6001
// once and again at 256 KiB. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Kasheng SFC-02B";

const MODE = 0x6000;
const CHR_OUTER = 0x6001;
const NROM_256 = 0xA0;
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, MODE, NROM_256 | (bank & 0x08) << 3 | (bank & 0x07) << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local writes = [this, d];
        if (kib % 0x100 == 0)
            writes.extend([CHR_OUTER, kib >> 8]);
        local bank = kib & 0xFF;
        writes.extend([SELECT, 0, DATA, bank, SELECT, 1, DATA, bank + 2]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}
