// Family Noraebang karaoke cartridges (NES 2.0 mapper 515), with or
// without an expansion cartridge. Written from the public wiki page on NES
// 2.0 Mapper 515.
//
// One register at $8000 (mask $E00F; no bus conflicts): bit 7 set picks the
// main cartridge's ROM, clear the expansion cartridge's; bits 0-6 the 16 KiB
// bank at $8000. $C000 always shows the main ROM's last bank. The image
// holds the expansion ROM first, then the main cartridge's 1 MiB, so a PRG
// size above 1 MiB says how large the expansion ROM is. CHR is 8 KiB of RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

const MAIN = 0x100000;

// The main 1 MiB alone or with an expansion ROM of 128 KiB to 2 MiB.
function prg_sizes()
{
    local list = [MAIN];
    for (local expansion = 0x20000; expansion <= 0x200000; expansion *= 2)
        list.push(MAIN + expansion);
    return list;
}

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = prg_sizes(),
    chr = [0],
    ram = []
};

const BOARD = "Family Noraebang (mapper 515)";
const BANK = 0x8000;
const MAIN_ROM = 0x80;

include("lib/sizes.nut");

// The expansion ROM bank by bank, then the main ROM's first 63 banks and its
// last, fixed one at $C000.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, prg_sizes());
    for (local bank = 0; bank < (prg_size - MAIN) / 0x4000; bank++) {
        cpu_write(d, BANK, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    for (local bank = 0; bank < MAIN / 0x4000 - 1; bank++) {
        cpu_write(d, BANK, MAIN_ROM | bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, 0x4000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
