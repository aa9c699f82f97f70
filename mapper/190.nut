// Zemina's Magic Kid Googoo board (iNES mapper 190). Written from the public
// wiki page on iNES Mapper 190.
//
// The 16 KiB PRG bank at $8000: bits 0-2 of a write to $8000-$9FFF (banks
// 0-7) or $C000-$DFFF (8-15: A14 is bit 3); $C000-$FFFF shows the first
// bank. Four 2 KiB CHR banks, A1-A0 of a write to $A000-$BFFF picking which,
// all four in one batch. 256 KiB of PRG, 512 KiB of CHR at most. 8 KiB of
// RAM at $6000, always on.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = [0x2000]
};

const BOARD = "Zemina (mapper 190)";

include("lib/sizes.nut");

// Bank 0 is where it always is, at $C000; the others go to $8000.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    cpu_read(d, 0xC000, 0x4000);
    for (local bank = 1; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, bank < 8 ? 0x8000 : 0xC000, bank & 7);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local bank = 0; bank < chr_size / 0x800; bank += 4)
    {
        cpu_write(d, 0xA000, bank, 0xA001, bank + 1, 0xA002, bank + 2, 0xA003, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
