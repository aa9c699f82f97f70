// Sugar Softec's UNL-8237 boards (iNES mapper 215): Earthworm Jim 2, Mortal
// Kombat 3, Pocahontas Part 2 and their multicarts. Written from the public
// wiki pages on iNES Mapper 215 and the MMC3.
//
// An MMC3 clone inside three registers in $5000-$5FFF:
//   $5000  bit 7: PRG from the register's own 16 KiB bank (bits 0-3, PRG
//          A14-A17) instead of the MMC3's; bit 5: 32 KiB (A14 from the
//          CPU); bit 6: PRG/CHR A17 from $5001 bits 4/5 (left clear)
//   $5001  bits 0-1 PRG A18-A19, bits 2-3 CHR A18-A19 (256 KiB outer banks)
//   $5007  the scrambling of the MMC3's register addresses and bank-select
//          values; 0 leaves them as on the MMC3
// Up to 1 MiB PRG and 1 MiB CHR; no save RAM.
//
// PRG goes through the NROM mode, one write per 32 KiB and $5001 again per
// 256 KiB. CHR through the MMC3's two 2 KiB registers R0/R1 (4 KiB per
// batch) with $5001 per 256 KiB; the scrambling mode and $5000's bit 6 stay
// as cpu_dump left them.
//
// The boards reset $5001 to its power-up value when M2 stops; a device that
// stopped M2 between commands would read the last 256 KiB over and over.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "Sugar Softec 8237";
const MODE = 0x5000;
const OUTER = 0x5001;
const SCRAMBLE = 0x5007;
const SELECT = 0x8000;
const DATA = 0x8001;
const NROM_256 = 0xA0;
const OUTER_BANK = 0x40000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    local per_outer = OUTER_BANK / 0x8000;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        local inner = (bank % per_outer) << 1;
        if (bank == 0)
            cpu_write(d, SCRAMBLE, 0, OUTER, 0, MODE, NROM_256 | inner);
        else if (inner == 0)
            cpu_write(d, OUTER, bank / per_outer, MODE, NROM_256 | inner);
        else
            cpu_write(d, MODE, NROM_256 | inner);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    local per_outer = OUTER_BANK / 0x400;
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local inner = kib % per_outer;
        local writes = [this, d];
        if (inner == 0)
            writes.extend([OUTER, (kib / per_outer) << 2]);
        writes.extend([SELECT, 0, DATA, inner, SELECT, 1, DATA, inner + 2]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}
