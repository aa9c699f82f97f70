// NTDEC ASDER (iNES mapper 112): Huang Di, San Guo Zhi - Qun Xiong Zheng Ba.
// Written from the public wiki page on iNES Mapper 112.
//
// Registers on A15-A13 and A0 = 0: $8000 picks which register the next
// $A000 write loads; R0 and R1 are the 8 KiB PRG banks at $8000 and $A000,
// R2 and R3 the 2 KiB CHR banks at PPU $0000 and $0800 (in 1 KiB units),
// R4-R7 the 1 KiB banks at $1000-$1C00; $E000 is the mirroring. The last
// two PRG banks sit at $C000-$FFFF. Up to 256 KiB PRG and CHR, no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "NTDEC ASDER";
const SELECT = 0x8000;
const DATA = 0xA000;

include("lib/sizes.nut");

// R0 and R1 give two banks per batch; the last pair of them is read
// together with the two fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        cpu_write(d, SELECT, 0, DATA, bank, SELECT, 1, DATA, bank + 1);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}

// The two 2 KiB registers reach 4 KiB with four writes.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 2, DATA, kib, SELECT, 3, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
