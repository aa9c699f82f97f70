// Nitra's MMC3 boards (iNES mapper 250: Time Diver Avenger, Queen Bee V).
// Written from the public wiki page on iNES Mapper 250.
//
// An MMC3 wired with CPU A10 in place of A0 (registers $8000/$8400,
// $A000/$A400, ...) and CPU A7-A0 in place of the data bus: the value is
// the address's low byte, the data is not used, so there are no bus
// conflicts. PRG in mode 0: R6 at $8000, R7 at $A000, the last 16 KiB
// fixed (Queen Bee V's multiplexer changes only mode 1). CHR: R0/R1, two
// 2 KiB banks at PPU $0000. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Mapper 250 (Nitra MMC3)";
const SELECT = 0x8000;
const DATA = 0x8400;

include("lib/sizes.nut");

// The writes that load MMC3 register `r` (mode 0, CHR not inverted).
function load(r, value)
{
    return [SELECT | r, 0, DATA | value, 0];
}

// Two 8 KiB banks per batch through R6/R7 (their selects put the MMC3 in
// mode 0, whatever it was left in); the fixed last 16 KiB are read with the
// last pair.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 2; bank += 2) {
        local last = bank + 4 >= banks;
        local writes = [this, d];
        writes.extend(load(6, bank));
        writes.extend(load(7, bank + 1));
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, last ? 0x8000 : 0x4000);
    }
}

// 4 KiB per batch through R0/R1.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local writes = [this, d];
        writes.extend(load(0, kib));
        writes.extend(load(1, kib + 2));
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}
