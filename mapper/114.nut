// SuperGame/Hosenkan's MMC3 clone board (iNES mapper 114): Aladdin, The Lion
// King, Pocohontos, Super Donkey Kong; NES 2.0 submapper 1: Boogerman.
// Written from the public wiki pages on iNES Mapper 114 and the MMC3.
//
// The MMC3's register addresses and bank-select indices are scrambled,
// differently on submapper 1, which no read tells apart: the job's
// submapper picks the pattern (the catalogue row, --submapper). Two
// registers at $6000-$7FFF (mask $E001) sit beside it:
//   $6000  bit 7: NROM override, bits 3-0 PRG A17-A14 (bit 5 set: CPU A14
//          for A14, one 32 KiB bank)
//   $6001  bit 0: CHR A18, the outer 256 KiB of CHR
// PRG: one $6000 write per 32 KiB, up to 256 KiB. CHR through the MMC3's
// R0/R1 (2 KiB banks at $0000/$0800), with $6001 once and again at 256 KiB.
// No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "SuperGame MMC3 clone (mapper 114)";

const MODE = 0x6000;
const CHR_OUTER = 0x6001;
const NROM_256 = 0xA0;

include("lib/sizes.nut");

// Where the MMC3's bank select and bank data are written, and the indices
// that mean its R0 and R1, on each submapper's board.
function mmc3_access()
{
    if (SUBMAPPER == 1)
        return {select = 0xA000, data = 0x8001, r0 = 0, r1 = 5};
    return {select = 0xA000, data = 0xC000, r0 = 0, r1 = 2};
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, MODE, NROM_256 | bank << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    local mmc3 = mmc3_access();
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local writes = [this, d];
        if (kib % 0x100 == 0)
            writes.extend([CHR_OUTER, kib >> 8]);
        local bank = kib & 0xFF;
        writes.extend([mmc3.select, mmc3.r0, mmc3.data, bank, mmc3.select, mmc3.r1, mmc3.data, bank + 2]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}
