// Waixing FS305, Nanjing NJ0430 and similar boards (iNES mapper 178).
//
// Written from the public wiki page on iNES Mapper 178.
//
// Registers at $4800-$4803: $4800 mode (bits 1-2 PRG mode, 0 NROM-256, which
// is also the only one the FS305 board can use; bit 0 mirroring), $4801 PRG
// A16-A14, $4802 PRG A24-A17, $4803 the 8 KiB PRG RAM bank at $6000. In
// NROM-256 mode a 32 KiB bank is $4801 bits 1-2 and $4802: one write per
// bank, two where $4802 changes. Below $8000: no bus conflicts. CHR is
// 8 KiB of RAM. The PRG RAM is always enabled.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

const MODE = 0x4800;
const LOW_BANK = 0x4801;
const HIGH_BANK = 0x4802;
const RAM_BANK = 0x4803;

SIZE_NAME <- "Mapper 178";

include("lib/sizes.nut");
include("lib/chipset_178_prg.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}

// 8 KiB, PRG RAM bank 0.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_BANK, 0);
    ram_read_write(d, 0x6000, ram_size);
}
