// Jaleco JF-17 and JF-19 (mappers 72 and 92): a latch in $8000-$FFFF, behind
// bus conflicts, whose bit 7 loads the 16 KiB PRG bank and bit 6 the 8 KiB
// CHR bank from bits 0-3, each only on its rising edge. So every switch is
// two writes: 0 (which loads nothing and readies both edges), then the bank
// with its bit set. Bits 4-5 drive the speech chip's /RESET and /START; 0
// holds it in reset, silent.
//
// The board's script gives BOARD, SIZES, PRG_LARGEST and FIXED_LOW: true
// where $8000-$BFFF is fixed to the first bank and $C000-$FFFF switches
// (JF-19), false where $8000 switches and $C000 holds the last bank (JF-17).
// The writes go to the fixed bank, whose bytes are learnt once.

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

const LOAD_PRG = 0x80;
const LOAD_CHR = 0x40;

rom_under_latch <- FIXED_LOW ? RomUnderLatch(0x8000, 0xC000) : RomUnderLatch(0xC000, 0x10000);

function load(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the fixed PRG bank has every bit of " + hex(value) +
            " set, so a write of it there would load another bank";
    cpu_write(d, at, 0x00, at, value);
}

// JF-17: each bank at $8000, the last switched one read on with the fixed
// last bank. JF-19: the fixed first bank read with bank 1 at $C000, then
// each bank at $C000.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, PRG_LARGEST));
    local banks = prg_size / 0x4000;
    if (FIXED_LOW) {
        for (local bank = 1; bank < banks; bank++) {
            load(d, LOAD_PRG | bank, "PRG bank " + bank);
            if (bank == 1)
                cpu_read(d, 0x8000, 0x8000);
            else
                cpu_read(d, 0xC000, 0x4000);
        }
        return;
    }
    for (local bank = 0; bank < banks - 1; bank++) {
        load(d, LOAD_PRG | bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 2 == banks ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        load(d, LOAD_CHR | bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
