// Waixing FS304 (iNES mapper 162): Zelda - San Shen Zhi Li, Fire Emblem,
// Pharaoh, and Nanjing's NJ023-NJ025. Written from the public wiki page on
// iNES Mapper 162.
//
// Registers at $5000-$53FF (mask $FF00), 32 KiB PRG banks, up to 2 MiB:
//   $5300 = $07 makes $5000 bits 0-1 PRG A15-A16 (as the Nanjing games run)
//   $5000  bits 0-3: PRG A18-A15 then; bit 7 (the CHR-RAM auto-switch) 0
//   $5200  bits 0-1: PRG A20-A19
// One write per 32 KiB, $5200 again per 512 KiB. CHR is 8 KiB of RAM. The
// 8 KiB battery RAM at $6000 is always enabled.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

const BOARD = "Waixing FS304";

const PRG_LOW = 0x5000;
const PRG_HIGH = 0x5200;
const MODE = 0x5300;
const MODE_A15_A16_FROM_5000 = 0x07;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MODE, MODE_A15_A16_FROM_5000, PRG_HIGH, 0, PRG_LOW, 0);
        else if (bank % 16 == 0)
            cpu_write(d, PRG_HIGH, bank >> 4, PRG_LOW, bank & 0x0F);
        else
            cpu_write(d, PRG_LOW, bank & 0x0F);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
