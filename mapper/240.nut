// iNES mapper 240: Jing Ke Xin Zhuan, Sheng Huo Lie Zhuan. Written from the
// public wiki page on iNES Mapper 240.
//
// One register below $6000, [PPPP CCCC]: the 32 KiB PRG bank (512 KiB) and
// the 8 KiB CHR bank (128 KiB). One board decodes it where the address &
// $E800 is $4800, the other where the address & $E100 is $4100: $4900 is
// both. One write per bank (a PRG switch moves CHR too, and the other way
// round, which the reads do not mind). 8 KiB of battery RAM at $6000,
// always enabled.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = [0x2000]
};

const BOARD = "Mapper 240";

const REGISTER = 0x4900;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, REGISTER, bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, REGISTER, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
