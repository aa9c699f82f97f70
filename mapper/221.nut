// NTDEC N625092 multicarts (iNES mapper 221). Written from the public wiki
// page on iNES Mapper 221.
//
// Two address latches (the value written is not used: no bus conflicts):
//   $8000-$BFFF  A1 set and A8 clear: NROM-256 mode; A4-A2 PRG A19-A17 and
//                A9 PRG A20, the outer 128 KiB bank
//   $C000-$FFFF  A2-A0 the inner 16 KiB bank, taken >> 1 as the 32 KiB
//                bank in NROM-256 mode; A3 (CHR-RAM write protection) clear
// One write per 32 KiB, the outer register first and again per 128 KiB, up
// to 2 MiB. CHR is 8 KiB of RAM; no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "NTDEC N625092";

const MODE_NROM_256 = 0x8002;
const INNER = 0xC000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        local inner = INNER | (bank & 0x03) << 1;
        if (bank % 4 == 0) {
            local outer = bank >> 2;
            cpu_write(d, MODE_NROM_256 | (outer & 0x07) << 2 | (outer & 0x08) << 6, 0, inner, 0);
        } else {
            cpu_write(d, inner, 0);
        }
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
