// One latch in $8000-$FFFF, behind bus conflicts, holding the 16 KiB PRG
// bank at $8000 ($C000-$FFFF is fixed to the last one) and, where the board
// has CHR ROM, the 8 KiB CHR bank: mappers 70, 78, 93 and 152. Each board's
// script gives BOARD, SIZES, PRG_LARGEST, where the bank numbers sit in the
// latch (PRG_SHIFT, CHR_SHIFT) and the bits every PRG write carries beside
// its bank (PRG_EXTRA); a board without CHR ROM gives its own ppu_dump after
// the include.

include("lib/sizes.nut");
include("lib/fixed_bank_latch.nut");

// The last switchable bank is read on with the fixed one after it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, PRG_LARGEST));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        latch(d, bank << PRG_SHIFT | PRG_EXTRA, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank << CHR_SHIFT, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
