// One latch in $8000-$FFFF, behind bus conflicts, holding the 32 KiB PRG
// bank and, where the board has more than 8 KiB of CHR ROM, the 8 KiB CHR
// bank: AxROM (7), Color Dreams (11), GxROM (66) and Tengen 800008 / Sachen
// SA-008-A (148). Each board's script gives BOARD, SIZES, its largest PRG and
// CHR ROM (PRG_LARGEST, CHR_LARGEST) and where the bank numbers sit in the
// latch: the PRG bank at PRG_SHIFT, PRG_MASK wide after the shift, the CHR
// bank at CHR_SHIFT.

include("lib/sizes.nut");
include("lib/switched_rom_latch.nut");

function latch(d, value, what)
{
    local at = spot_in_mapped(d, value, what);
    mapped = null;  // until the device has taken the write
    cpu_write(d, at, value);
    mapped = (value >> PRG_SHIFT) & PRG_MASK;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, PRG_LARGEST));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        latch(d, bank << PRG_SHIFT, "PRG bank " + bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// One 8 KiB CHR ROM needs no switch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    if (CHR_LARGEST == 0x2000)
        return ppu_read(d, 0x0000, chr_size);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank << CHR_SHIFT, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
