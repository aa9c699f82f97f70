// K-1029 and K-1030P (iNES mapper 15): 100-in-1 and 168-in-1 Contra
// Function 16. Written from the public wiki page on iNES Mapper 015.
//
// One latch at $8000-$FFFF that takes address bits too: A1-A0 the PRG mode
// (0: 32 KiB at $8000, the bank's A14 from the CPU's; 1: UNROM-like; 2: one
// 8 KiB bank; 3: 16 KiB twice), data bits 5-0 PRG A19-A14 (1 MiB), bit 6
// the mirroring, bit 7 PRG A13 in mode 2. No bus conflicts. CHR is 8 KiB of
// RAM; the multicarts have no save RAM.
//
// The dump runs in mode 0, one write per 32 KiB: the write's address $8000
// sets the mode, its value the even 16 KiB bank.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0],
    ram = []
};

const BOARD = "K-1029";
const MODE_32K = 0x8000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, MODE_32K, bank << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
