// Idea-Tek's ET-xx board (iNES mapper 173): Puzzle, Xiao Mali, F-15 City
// War, Poker Jingling, Zhanguo Sichuan Sheng. Written from the public wiki
// page on iNES Mapper 173.
//
// TXC's 05-00002-010 chip, as on mapper 132 (132.nut) but wired otherwise:
// $4102 loads P, a write to $4100 copies P into R (~P while Invert, $4101,
// is set), and any write to $8000-$FFFF puts R on the pins, of which only
// bit 0 is used, as CHR A13. CHR A14 is the inverse of Invert. 32 KiB of
// PRG, not banked; CHR in 8 KiB banks, 32 KiB at most; no save RAM. On Xiao
// Mali's 8 KiB EPROM that line is the chip's program enable, and Invert set
// turns the CHR off: an 8 KiB CHR is read with Invert clear. The chip
// ignores the value written to $8000, so a bus conflict there cannot change
// the bank.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x2000, 0x4000, 0x8000],
    chr = [0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "Idea-Tek ET-xx (mapper 173)";
const INVERT = 0x4101;
const INCREMENT = 0x4103;
const ASK = 0x4102;
const TAKE = 0x4100;
const PINS = 0x8000;

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

// Banks 0-1 of 32 KiB need Invert set (CHR A14 low), which also inverts P on
// its way to R; smaller CHR does not reach A14 and keeps Invert clear.
// Increment is cleared once, Invert written when it changes.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000]);
    local invert = null;
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local writes = [this, d];
        if (bank == 0)
            writes.extend([INCREMENT, 0]);
        local wanted = chr_size == 0x8000 && bank < 2 ? 1 : 0;
        if (wanted != invert)
            writes.extend([INVERT, wanted]);
        invert = wanted;
        local a13 = bank & 1;
        writes.extend([ASK, wanted ? (~a13 & 0x07) : a13, TAKE, 0, PINS, 0]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
