// Camerica/Codemasters boards (iNES mapper 71): the BF9093 chip on most
// games, the BF9097 on the one that switches its mirroring.
// Written from the public wiki page on iNES Mapper 071.
//
// UNROM-like: a write to $C000-$FFFF selects the 16 KiB PRG bank at
// $8000-$BFFF (BF9093 bits 0-3, 256 KiB; BF9097 bits 0-2, 128 KiB);
// $C000-$FFFF holds the last bank. CHR is 8 KiB of RAM, unbanked; a board
// with CHR ROM would have it unbanked too. No save RAM.
//
// The bank goes to $C000: the BF9097 takes writes to $8000-$9FFF as its
// mirroring register, and the chips' lockout-defeat latch answers at
// $E000-$FFFF; $C000 is neither. The chips keep the ROM off the bus during
// the write, so the bank number needs no matching byte under it.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "BF9093/BF9097";
const BANK_SELECT = 0xC000;

include("lib/sizes.nut");

// The second-last bank, switched in at $8000, sits right before the fixed
// last one: the two are read in one 32 KiB piece.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local banks = prg_size / 0x4000;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(d, BANK_SELECT, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, BANK_SELECT, banks - 2);
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
