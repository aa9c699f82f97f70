// NTDEC 2722 (iNES mapper 40): Super Mario Bros. 2 from Whirlwind Manu,
// Super Mario Bros. II+, 1990 Super Mario Bros. 4. Written from the public
// wiki page on iNES Mapper 040.
//
// 64 KiB of PRG in 8 KiB banks, most of them fixed: bank 6 at $6000, 4 at
// $8000, 5 at $A000, 7 at $E000; the register at $E000-$FFFF picks the bank
// at $C000. $8000 and $A000 only stop and start an IRQ counter. CHR is one
// 8 KiB ROM. Mirroring is soldered; no RAM (the $6000 window is ROM).
//
// The image order is banks 0-7: 0-3 through $C000, then 4 and 5 at $8000,
// 6 at $6000 and 7 at $E000, where they sit. The wiki says nothing of bus
// conflicts on the register; each value goes where the fixed bank 7 holds a
// byte with all of its bits, which is right either way.

// The sizes this board comes in, which Kestrel reads before the job starts.
// Submapper 1 (NTDEC 2752) adds an outer bank that this script does not set.
SIZES <- {
    prg = [0x10000],
    chr = [0x2000],
    ram = [],
    submapper = 0
};

const BOARD = "NTDEC 2722";
const BANK = 0xE000;

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

rom_under_register <- RomUnderLatch(0xE000, 0x10000);

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x10000]);
    for (local bank = 0; bank < 4; bank++) {
        local at = rom_under_register.spot_for(d, bank);
        if (at == null)
            throw BOARD + " PRG bank " + bank + ": no byte at $E000-$FFFF has every bit of " + hex(bank) + " set";
        cpu_write(d, at, bank);
        cpu_read(d, 0xC000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x4000);
    cpu_read(d, 0x6000, 0x2000);
    cpu_read(d, 0xE000, 0x2000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, 0x2000);
}
