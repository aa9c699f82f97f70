// UNL-EH8813A multicarts (NES 2.0 mapper 519): 3-in-1 Spartan Super 1998,
// Fangkuai Zongdongyuan and Chinese educational carts. Written from the
// public wiki page on NES 2.0 Mapper 519.
//
// A write anywhere in $8000-$FFFF latches its address and its data (no bus
// conflicts are documented). Address bits 0-5: the 16 KiB PRG bank, bit 0
// ignored with bit 7 clear (NROM-256); bit 6 clear keeps the reads normal;
// bit 8 would lock everything but the two inner CHR bits until power-off,
// so it is never set. Data bits 0-6: the 8 KiB CHR bank. Up to 1 MiB of
// PRG and of CHR; no RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "EH8813A multicart (mapper 519)";

include("lib/sizes.nut");

// One write per 32 KiB bank.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x8000 | bank << 1, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// One write per 8 KiB bank; the address keeps PRG bank 0 in NROM-256.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
