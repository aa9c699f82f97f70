// Broke Studio's Rainbow board (NES 2.0 mapper 682): Super Tilt Bro.,
// Tactus. Written from the maker's mapper document (FPGA version 1.0),
// which the public wiki page on NES 2.0 Mapper 682 points to.
//
// Registers at $4100-$41FF, none of them with bus conflicts. PRG mode 0
// ($4100 = 0) shows one 32 KiB bank at $8000, its index in $4108 (bits 0-6
// the upper bits, bit 7 clear for PRG-ROM) and $4118 (the lower bits); CHR
// mode 0 ($4120 = 0, CHR-ROM as pattern tables) one 8 KiB bank, its index
// in $4130 and $4140. The save is PRG-RAM at $6000 with $4100 bit 7 clear:
// 8 KiB banks, $4106 = $80 (PRG-RAM) and the bank in $4116. Up to 8 MiB of
// PRG and CHR; the CHR-RAM builds have nothing to dump on the PPU bus.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000, 0x800000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000,
           0x800000],
    ram = [0x2000, 0x8000]
};

const BOARD = "Rainbow (mapper 682)";
const PRG_MODES = 0x4100;
const PRG_UPPER = 0x4108;
const PRG_LOWER = 0x4118;
const RAM_UPPER = 0x4106;
const RAM_LOWER = 0x4116;
const PRG_RAM = 0x80;
const CHR_CONTROL = 0x4120;
const CHR_UPPER = 0x4130;
const CHR_LOWER = 0x4140;

include("lib/sizes.nut");

// The mode and the upper bits with the first bank, the upper bits again per
// 256 banks.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x800000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, PRG_MODES, 0, PRG_UPPER, 0, PRG_LOWER, 0);
        else if ((bank & 0xFF) == 0)
            cpu_write(d, PRG_UPPER, bank >> 8, PRG_LOWER, 0);
        else
            cpu_write(d, PRG_LOWER, bank & 0xFF);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x800000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank == 0)
            cpu_write(d, CHR_CONTROL, 0, CHR_UPPER, 0, CHR_LOWER, 0);
        else if ((bank & 0xFF) == 0)
            cpu_write(d, CHR_UPPER, bank >> 8, CHR_LOWER, 0);
        else
            cpu_write(d, CHR_LOWER, bank & 0xFF);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// The RAM in 8 KiB banks at $6000. The PRG mode is written whole, so the
// $8000 layout goes back to the 32 KiB one of power-on.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000, 0x8000]);
    for (local bank = 0; bank < ram_size / 0x2000; bank++) {
        if (bank == 0)
            cpu_write(d, PRG_MODES, 0, RAM_UPPER, PRG_RAM, RAM_LOWER, 0);
        else
            cpu_write(d, RAM_LOWER, bank);
        ram_read_write(d, 0x6000, 0x2000);
    }
}
