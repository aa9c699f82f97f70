// EduBank's Brilliant Com Cocoma Pack (NES 2.0 mapper 516). Written from
// the public wiki page on NES 2.0 Mapper 516, and MMC3.
//
// An MMC3 clone at addresses with A4 clear, its banks within 128 KiB; a
// write with A4 set latches its address's bits 0-1 as PRG A17-A18 and bits
// 2-3 as CHR A17-A18. So each 128 KiB of PRG is an MMC3 board of its own:
// R6/R7 reach 16 KiB per batch below its fixed last 16 KiB; R0/R1 4 KiB of
// CHR. Up to 512 KiB of each; no RAM, no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Cocoma Pack (mapper 516)";
const SELECT = 0x8000;
const DATA = 0x8001;
const OUTER = 0x8010;

include("lib/sizes.nut");

// Each 128 KiB block (or the whole of a smaller ROM) as an MMC3 board.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local block = prg_size < 0x20000 ? prg_size : 0x20000;
    for (local outer = 0; outer < prg_size / block; outer++) {
        for (local bank = 0; bank < block / 0x2000 - 2; bank += 2) {
            if (bank == 0)
                cpu_write(d, OUTER | outer, 0, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
            else
                cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
            cpu_read(d, 0x8000, 0x4000);
        }
        cpu_read(d, 0xC000, 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local inner = kib & 0x7F;
        if (inner == 0)
            cpu_write(d, OUTER | (kib >> 7) << 2, 0, SELECT, 0, DATA, inner, SELECT, 1, DATA, inner + 2);
        else
            cpu_write(d, SELECT, 0, DATA, inner, SELECT, 1, DATA, inner + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
