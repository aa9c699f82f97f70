// Address-latch multicarts of iNES mapper 227 (1200-in-1, 810449-C-A1,
// N120-72) and the Chinese RPG boards with the same latch and 8 KiB of
// battery WRAM (Waixing FW-01, Nanjing, Yancheng). Written from the public
// wiki page on iNES Mapper 227.
//
// A write anywhere in $8000-$FFFF latches its address (the value is not
// used: no bus conflicts). NROM-256 mode is A7 (NROM) and A0 (CPU A14 for
// PRG A14) set; A4-A3 are then PRG A16-A15, A6-A5 PRG A18-A17 and A8 PRG
// A19: one write per 32 KiB bank, up to 1 MiB. A10 (the solder pad read
// mode) stays clear. CHR is 8 KiB of RAM. The WRAM at $6000 is always
// enabled.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

const BOARD = "Mapper 227 multicart";

const NROM_256 = 0x8081;

include("lib/sizes.nut");

// The latch address of 32 KiB bank `bank`: bits 0-1 on A4-A3, 2-3 on
// A6-A5, 4 on A8.
function bank_address(bank)
{
    return NROM_256 | (bank & 0x03) << 3 | (bank & 0x0C) << 3 | (bank & 0x10) << 4;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, bank_address(bank), 0);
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
