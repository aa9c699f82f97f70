// MMC4: FJROM and FKROM (iNES mapper 10), Fire Emblem, Fire Emblem Gaiden
// and Famicom Wars. Written from the public wiki pages on the MMC4 and the
// MMC2.
//
// $A000 selects the 16 KiB PRG bank at $8000 (4 bits, 256 KiB); $C000-$FFFF
// holds the last bank. CHR as on the MMC2: each pattern table has two 4 KiB
// registers ($B000 and $C000 for $0000, $D000 and $E000 for $1000) and a
// latch, flipped by PPU reads of $0FD8-$0FDF/$0FE8-$0FEF and
// $1FD8-$1FDF/$1FE8-$1FEF, that picks which one shows. A dump's read passes
// those addresses too, so both registers of a table get the same bank: the
// latch then does not matter. Up to 128 KiB CHR, no bus conflicts. The
// 8 KiB of battery-backed PRG RAM at $6000-$7FFF has no enable.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = [0x2000]
};

const BOARD = "MMC4";

const PRG = 0xA000;

include("lib/sizes.nut");
include("lib/prg_16k_register.nut");
include("lib/mmc2_mmc4_chr.nut");

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
