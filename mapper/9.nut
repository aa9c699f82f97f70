// MMC2: PNROM and PEEOROM (iNES mapper 9), Mike Tyson's Punch-Out!! and
// Punch-Out!!. Written from the public wiki page on the MMC2.
//
// $A000 selects the 8 KiB PRG bank at $8000 (4 bits); $A000-$FFFF hold the
// last three banks. Each pattern table has two 4 KiB CHR registers ($B000
// and $C000 for $0000, $D000 and $E000 for $1000) and a latch, flipped by
// the PPU's own reads of $0FD8/$0FE8 and $1FD8-$1FEF, that picks which one
// shows. A dump's read passes those addresses too, so both registers of a
// table get the same bank: the latch then does not matter. Up to 128 KiB
// PRG and CHR, no bus conflicts, no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "MMC2";

include("lib/sizes.nut");
include("lib/mmc2_mmc4_chr.nut");

// One write per switchable bank; the last of them is read together with
// the three fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local switchable = prg_size / 0x2000 - 3;
    for (local bank = 0; bank < switchable; bank++) {
        cpu_write(d, 0xA000, bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x2000);
    }
}
