// Future Media's board (iNES mapper 117): Crayon Shin-Chan, San Guo Zhi 4 -
// Chi Bi Feng Yun. Written from the public wiki page on iNES Mapper 117.
//
// One write per bank: $8000, $8001 and $8002 the 8 KiB PRG banks at $8000,
// $A000 and $C000, the last bank fixed at $E000; $A000-$A007 the eight 1 KiB
// CHR banks. So one batch switches three PRG banks, or a whole 8 KiB of
// CHR. 2 MiB of PRG and 256 KiB of CHR at most; no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Future Media";

include("lib/sizes.nut");

// Three switched banks per read; the last group takes the highest slots, so
// that it is read together with the fixed bank at $E000.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    local switchable = prg_size / 0x2000 - 1;
    for (local bank = 0; bank < switchable; bank += 3) {
        local count = switchable - bank < 3 ? switchable - bank : 3;
        local first_slot = bank + count == switchable ? 3 - count : 0;
        local writes = [this, d];
        for (local i = 0; i < count; i++)
            writes.extend([0x8000 + first_slot + i, bank + i]);
        cpu_write.acall(writes);
        local last = bank + count == switchable;
        cpu_read(d, 0x8000 + first_slot * 0x2000, last ? (4 - first_slot) * 0x2000 : count * 0x2000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        local writes = [this, d];
        for (local i = 0; i < 8; i++)
            writes.extend([0xA000 + i, kib + i]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
