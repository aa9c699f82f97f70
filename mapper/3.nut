// CNROM (iNES mapper 3): discrete latch selecting the 8 KiB CHR bank.
//
// Written from the public wiki pages on CNROM and on bus conflicts.
//
// PRG is 16 or 32 KiB at $8000-$FFFF, unbanked as on NROM (16 KiB shows at
// both $8000 and $C000). The latch selects the 8 KiB CHR bank at PPU
// $0000-$1FFF: CNROM wires 2 bits (32 KiB); the mapper allows up to 8 bits
// (2 MiB). Boards whose CHR ROM takes latch bits 0-1 as chip selects (copy
// protection, mapper 185) have a script of their own.
//
// Bus conflicts. The latch answers a write anywhere in $8000-$FFFF, but the
// PRG ROM drives the data bus during that write as well, so the latch gets
// the written value ANDed with the ROM byte at the address. A 0 bit written
// stays 0 whatever the ROM holds; a 1 bit survives only where the ROM byte
// has that bit set. So every value goes to an address whose ROM byte has all
// of its bits set: the value itself (what a game's table of bank numbers
// holds), 0xFF, or any byte in between. The script looks for one with
// cpu_peek, since no address holds the same byte on every cartridge.
//
// Nothing switches the PRG, so the ROM under the writes is the same for
// every CHR bank: its bytes are looked at once, as far as a search needs,
// and serve every switch. Bits above the bank number are written 0 and
// need nothing from the ROM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    ram = []
};

const BOARD = "CNROM";

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

// The latch is written over all of the PRG, which no write switches.
LATCH_ROM_FIRST <- 0x8000;
include("lib/fixed_bank_latch.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x200000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
