// Cony/Yoko single-game boards (iNES mapper 83): Street Fighter II Pro,
// Fatal Fury 2, World Heroes 2. Written from the public wiki page on iNES
// Mapper 083.
//
// Registers at $8000-$FFFF, decoded on A9-A8 and A4-A0:
//   $8000  PRG base: PRG A21-A14 (A21-A18 stay in force in the 8 KiB mode)
//   $8100  mode: bits 3-4 PRG mode (2: four 8 KiB registers), bit 5 maps an
//          8 KiB ROM bank at $6000
//   $8300-$8303  8 KiB PRG banks (A17-A13) at $8000, $A000, $C000, $6000;
//          $E000 is fixed to the last bank of the 256 KiB that the base picks
//   $8310-$8317  1 KiB CHR banks
// Boards with more than 256 KiB of CHR (NC-24, submapper 1) wire CHR-ROM A10
// to PPU A10: CHR is banked in 2 KiB units through registers 0, 1, 6 and 7
// ($8310, $8311, $8316, $8317 for PPU $0000, $0800, $1000, $1800). The
// header does not tell the boards apart; the CHR size does, as the NC-24
// games are the ones with 512 KiB, unless the job names submapper 1.
// No save RAM on these boards (the 4-in-1 with 32 KiB NVRAM is not covered).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Cony";

const BASE = 0x8000;
const MODE = 0x8100;
const PRG_BANK = 0x8300;  // + 0-2: $8000, $A000, $C000; + 3: $6000
const CHR_BANK = 0x8310;

const MODE_8K_WITH_6000 = 0x30;  // 8 KiB PRG mode, ROM at $6000, vertical

include("lib/sizes.nut");

// Four 8 KiB banks per batch, read from $6000 to $DFFF. The last four banks
// of each 256 KiB go through $8000-$C000, beside the fixed last bank at
// $E000, one write fewer. The mode and the base share the first batch; the
// base is written again per 256 KiB.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    local inner = prg_size < 0x40000 ? prg_size : 0x40000;
    local banks = inner / 0x2000;
    for (local outer = 0; outer < prg_size / 0x40000 || outer == 0; outer++) {
        for (local bank = 0; bank < banks; bank += 4) {
            local writes = [this, d];
            if (outer == 0 && bank == 0)
                writes.extend([MODE, MODE_8K_WITH_6000]);
            if (bank == 0)
                writes.extend([BASE, outer << 4]);
            if (bank + 4 < banks) {
                writes.extend([PRG_BANK + 3, bank, PRG_BANK, bank + 1, PRG_BANK + 1, bank + 2,
                               PRG_BANK + 2, bank + 3]);
                cpu_write.acall(writes);
                cpu_read(d, 0x6000, 0x8000);
            } else {
                writes.extend([PRG_BANK, bank, PRG_BANK + 1, bank + 1, PRG_BANK + 2, bank + 2]);
                cpu_write.acall(writes);
                cpu_read(d, 0x8000, 0x8000);
            }
        }
    }
}

// 8 KiB per batch: all eight 1 KiB registers, or on the NC-24 boards (512
// KiB, or submapper 1 when the job names it) the four 2 KiB ones.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    local wide = chr_size > 0x40000 || SUBMAPPER == 1;
    local unit = wide ? 0x800 : 0x400;
    local registers = wide ? [0, 1, 6, 7] : [0, 1, 2, 3, 4, 5, 6, 7];
    for (local bank = 0; bank < chr_size / unit; bank += registers.len()) {
        local writes = [this, d];
        foreach (i, register in registers)
            writes.extend([CHR_BANK + register, bank + i]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
