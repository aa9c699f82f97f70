// The "Fine Studio" bootleg boards (NES 2.0 mapper 417): Batman (submapper
// 0) and RoboCop (submapper 1), which dump the same way. Written from the
// public wiki page on NES 2.0 Mapper 417.
//
// Registers on A6-A4 and A1-A0 ($8073): $8000-$8002 the 8 KiB PRG banks at
// $8000, $A000 and $C000, the last bank fixed at $E000; $8010-$8013 and
// $8020-$8023 the eight 1 KiB CHR banks. The documentation gives no
// register widths: the full byte is taken (2 MiB PRG, 256 KiB CHR). No RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Fine Studio board (mapper 417)";

include("lib/sizes.nut");

// Three banks per batch through the three PRG registers, read as one
// 24 KiB run; the last bank where it is fixed.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    local banks = prg_size / 0x2000 - 1;
    for (local bank = 0; bank < banks; bank += 3) {
        local count = banks - bank < 3 ? banks - bank : 3;
        local writes = [this, d];
        for (local i = 0; i < count; i++)
            writes.extend([0x8000 + i, bank + i]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, count * 0x2000);
    }
    cpu_read(d, 0xE000, 0x2000);
}

// 8 KiB per batch through the eight 1 KiB registers.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        cpu_write(d, 0x8010, kib, 0x8011, kib + 1, 0x8012, kib + 2, 0x8013, kib + 3,
                  0x8020, kib + 4, 0x8021, kib + 5, 0x8022, kib + 6, 0x8023, kib + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
