// Jncota's re-releases of C&E and Supertone RPGs (NES 2.0 mapper 551):
// Sheng Huo Lie Zhuan, Jing Ke Xin Zhuan and their title hacks. Written
// from the public wiki pages on NES 2.0 Mapper 551 and iNES Mapper 178.
//
// The chipset of mapper 178 with CHR ROM: $4800 the mode (bits 1-2 clear:
// NROM-256), $4801 PRG A16-A14, $4802 PRG A24-A17, $4803 the 8 KiB CHR bank.
// A 32 KiB bank is $4801 bits 1-2 and $4802: one write per bank, two where
// $4802 changes. Below $8000: no bus conflicts. 8 KiB of battery RAM at
// $6000, not banked and always on.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    ram = [0x2000]
};

const BOARD = "Jncota board (mapper 551)";
const MODE = 0x4800;
const LOW_BANK = 0x4801;
const HIGH_BANK = 0x4802;
const CHR_BANK = 0x4803;

include("lib/sizes.nut");
include("lib/chipset_178_prg.nut");

// One write per 8 KiB bank.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x200000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, CHR_BANK, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
