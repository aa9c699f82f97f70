// Mapper 34: BNROM (and Irem's I-IM), and AVE's NINA-001/NINA-002.
//
// Written from the public wiki pages on iNES Mapper 034 and on bus
// conflicts.
//
// Two unrelated boards share the number. BNROM: a latch anywhere in
// $8000-$FFFF selects the 32 KiB PRG bank (two bits on the board, eight in
// the oversize definition), CHR is 8 KiB unbanked, and writes have bus
// conflicts. NINA-001: $7FFD selects the 32 KiB PRG bank, $7FFE and $7FFF
// the 4 KiB CHR banks at PPU $0000 and $1000, on top of 8 KiB of RAM, with
// no bus conflicts (one bit of PRG and four of CHR each on the board, eight
// in the oversize definition). Images with more than 8 KiB of CHR are
// NINA-001.
//
// A PRG switch writes both registers in one batch: $7FFD first, which the
// BNROM does not decode, then the latch, which the NINA-001's ROM ignores.
// On both the bank at $8000-$FFFF is the one last selected, so the search
// for a place to write the latch (lib/switched_rom_latch.nut) serves both. The last PRG
// switch also sets the NINA-001's CHR banks 0 and 1, for the first CHR read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "BNROM/NINA-001";
const NINA_PRG = 0x7FFD;
const NINA_CHR_0 = 0x7FFE;
const NINA_CHR_1 = 0x7FFF;

include("lib/sizes.nut");
include("lib/switched_rom_latch.nut");

// The writes of a PRG switch to `bank`.
function prg_switch(d, bank)
{
    return [NINA_PRG, bank, spot_in_mapped(d, bank & 0xFF, "PRG bank " + bank), bank];
}

chr_window_zero_set <- false;

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    local banks = prg_size / 0x8000;
    for (local bank = 0; bank < banks; bank++) {
        local writes = [this, d];
        writes.extend(prg_switch(d, bank));
        if (bank == banks - 1)
            writes.extend([NINA_CHR_0, 0, NINA_CHR_1, 1]);
        mapped = null;  // until the device has taken the writes
        cpu_write.acall(writes);
        mapped = bank;
        cpu_read(d, 0x8000, 0x8000);
    }
    chr_window_zero_set = true;
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank != 0 || !chr_window_zero_set)
            cpu_write(d, NINA_CHR_0, bank * 2, NINA_CHR_1, bank * 2 + 1);
        ppu_read(d, 0x0000, 0x2000);
    }
}
