// The bootleg cartridge conversion of the disk version of Kid Icarus
// (Hikari Shinwa, NES 2.0 mapper 539). Written from the public wiki page on
// NES 2.0 Mapper 539.
//
// 128 KiB of PRG in 8 KiB banks: $A000 shows the bank written to $A000;
// banks 12-15 are fixed at $8000, $6000, $C000 and $E000, but work RAM
// covers parts of all but bank 15's window. So banks 0-14 are read at
// $A000 and bank 15 at $E000. CHR is 8 KiB of RAM; no save RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Kid Icarus conversion (mapper 539)";
const BANK = 0xA000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < 15; bank++) {
        cpu_write(d, BANK, bank);
        cpu_read(d, 0xA000, 0x2000);
    }
    cpu_read(d, 0xE000, 0x2000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
