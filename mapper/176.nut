// The 8025 enhanced MMC3 (iNES mapper 176): Waixing FS005/FS006 games and
// multicarts, BMC-FK23C multicarts, LP-8002KB and similar boards.
//
// Written from the public wiki page on iNES Mapper 176 and MMC3.
//
// Four outer registers sit in $5000-$5FFF, their index on A1-A0. Which other
// address lines must be set depends on a solder pad (A4 ... A11), so the
// script writes them at $5FF0-$5FF3, where all of them are:
//   $5FF0 mode: bits 0-2 PRG mode (4: 32 KiB at $8000-$FFFF, no MMC3),
//         bit 6 CHR A10-A12 from the PPU (one 8 KiB CHR bank), bit 5 clear
//         (on boards with both, CHR ROM rather than RAM; on the FK23C the
//         CNROM latch on), bit 4 clear (that latch gives CHR A13-A14)
//   $5FF1 PRG base: PRG A20-A14, so bits 1-6 pick the 32 KiB bank
//   $5FF2 CHR base: CHR A20-A13, the 8 KiB bank
//   $5FF3 extended MMC3 mode off (it would override the PRG mode)
// With the CNROM latch of the FK23C on, CHR A13-A14 come from a write to
// $8000-$FFFF instead of the base register, so a CHR switch writes the bank
// to both: $8000 is the MMC3's bank select as well, which the NROM modes
// leave unused. The FS005's RAM configuration at $A001 can hide the outer
// registers; $A001 = 0 brings them back and leaves the RAM off.
//
// Past 2 MiB of PRG, two wirings go on, which only the submapper tells:
// the FS005 (2) with PRG A21 and A22 in $5FF0 bits 3 and 7, A23, A24 and
// A25 in $5FF2 bits 6, 7 and 5 (the CHR base keeps bits 0-4, 256 KiB), and
// the HST-162 (5), whose PRG base gives A14-A18 only, A19-A24 coming from
// $4800 bits 0-5. Both reach past the 32 KiB the simulator holds: 64 MiB
// the FS005, 32 MiB the HST-162; sizes are offered up to 32 MiB. The
// FS005's bits are 0 below 2 MiB and mean nothing to the other wirings
// while the PRG is read, so they are written whatever the submapper.
//
// Save RAM: 8 KiB enabled as on the MMC3 ($A001 = $80); the FS005's 32 KiB
// through its RAM configuration, $A001 = $E0 + bank (enable, outer
// registers kept, configuration on).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- [
    {
        prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
        chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
        ram = [0x2000, 0x8000]
    },
    {
        submapper = 2,
        prg = [0x400000, 0x800000, 0x1000000, 0x2000000],
        chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
        ram = [0x2000, 0x8000]
    },
    {
        submapper = 5,
        prg = [0x400000, 0x800000, 0x1000000, 0x2000000],
        chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
        ram = [0x2000]
    }
];

const MODE = 0x5FF0;
const PRG_BASE = 0x5FF1;
const CHR_BASE = 0x5FF2;
const EXTENDED = 0x5FF3;
const PRG_MSB = 0x4800;  // HST-162
const LATCH = 0x8000;
const RAM_CONTROL = 0xA001;

const NROM_256_PPU_CHR = 0x44;
const RAM_OFF = 0x00;
const RAM_ON = 0x80;
const RAM_CONFIG_ON = 0xE0;

SIZE_NAME <- "8025 MMC3 (mapper 176)";

include("lib/sizes.nut");

include("lib/sizes.nut");

// The writes that put the board in NROM-256 PRG and 8 KiB CHR mode,
// whatever the last job left; the CHR base too, which holds the FS005's
// PRG A23-A25.
function setup_writes()
{
    return [RAM_CONTROL, RAM_OFF, EXTENDED, 0, MODE, NROM_256_PPU_CHR, CHR_BASE, 0];
}

// The FS005's PRG A23-A25 share $5FF2 with the CHR base; kept here so that
// a CHR switch leaves them as cpu_dump set them.
chr_base_prg_bits <- 0;

function chr_bank_writes(bank)
{
    return [CHR_BASE, chr_base_prg_bits | bank, LATCH, bank & 3];
}

// The writes that put PRG A21 and up in place for 2 MiB block `high`.
function prg_high_writes(high)
{
    if (SUBMAPPER == 5)
        return [];
    chr_base_prg_bits = (high & 4) << 4 | (high & 8) << 4 | (high & 16) << 1;
    return [MODE, NROM_256_PPU_CHR | (high & 1) << 3 | (high & 2) << 6, CHR_BASE, chr_base_prg_bits];
}

// Set by cpu_dump, which always runs first in a dump: the mode, and CHR
// bank 0 selected along with the last PRG bank.
set_up <- false;
chr_zero_selected <- false;

function cpu_dump(d, prg_size, unused)
{
    local big = SUBMAPPER == 2 || SUBMAPPER == 5;
    require_size("PRG", prg_size, sizes(0x8000, big ? 0x2000000 : 0x200000));
    local banks = prg_size / 0x8000;
    for (local bank = 0; bank < banks; bank++) {
        local writes = [this, d];
        if (!set_up)
            writes.extend(setup_writes());
        if (SUBMAPPER == 5) {
            if (bank % 16 == 0)
                writes.extend([PRG_MSB, bank / 16]);
            writes.extend([PRG_BASE, (bank << 1) & 0x1E]);
        } else {
            if (bank % 64 == 0 && bank > 0)
                writes.extend(prg_high_writes(bank / 64));
            writes.extend([PRG_BASE, (bank << 1) & 0x7E]);
        }
        if (bank == banks - 1)
            writes.extend(chr_bank_writes(0));
        cpu_write.acall(writes);
        set_up = true;
        cpu_read(d, 0x8000, 0x8000);
    }
    chr_zero_selected = true;
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x200000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank != 0 || !chr_zero_selected) {
            local writes = [this, d];
            if (!set_up)
                writes.extend(setup_writes());
            writes.extend(chr_bank_writes(bank));
            cpu_write.acall(writes);
            set_up = true;
        }
        ppu_read(d, 0x0000, 0x2000);
    }
}

// 8 KiB as on the MMC3; 32 KiB through the FS005's RAM configuration, one
// 8 KiB bank at a time. Switched off afterwards, outer registers shown.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000, 0x8000]);
    if (ram_size == 0x2000) {
        cpu_write(d, RAM_CONTROL, RAM_ON);
        ram_read_write(d, 0x6000, 0x2000);
    } else {
        for (local bank = 0; bank < 4; bank++) {
            cpu_write(d, RAM_CONTROL, RAM_CONFIG_ON | bank);
            ram_read_write(d, 0x6000, 0x2000);
        }
    }
    cpu_write(d, RAM_CONTROL, RAM_OFF);
}
