// Realtec 8213 and similar MMC3 multicarts (iNES mapper 52), "Mario Party"
// 7-in-1 and others. Written from the public wiki pages on iNES Mapper 052
// and the MMC3.
//
// An MMC3 inside an outer bank register at $6000-$7FFF, which takes writes
// only while the MMC3's $A001 enables and unprotects its RAM interface:
//   bits 0-1 PRG A17-A18, bit 2 PRG and CHR A19, bit 3 128 KiB PRG banks,
//   bits 4-5 CHR A17-A18, bit 6 128 KiB CHR banks, bit 7 lock until reset.
// The script uses 128 KiB outer banks on both buses and never sets the lock
// (a cartridge whose menu has locked it needs a power cycle first). In each
// outer bank the MMC3 works as on TxROM: R6 and R7 at $8000 and $A000 in
// PRG mode 0, the bank's last two fixed at $C000-$FFFF; R0 and R1 are 2 KiB
// CHR banks at PPU $0000 and $0800. Up to 1 MiB PRG and CHR.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "Realtec 8213";
const SELECT = 0x8000;
const DATA = 0x8001;
const RAM_PROTECT = 0xA001;
const OUTER = 0x6000;
const INNER = 0x20000;

include("lib/sizes.nut");

// Outer register values for 128 KiB bank `n` of PRG and of CHR.
function prg_outer(n)
{
    return 0x08 | (n & 3) | ((n >> 2) & 1) << 2;
}
function chr_outer(n)
{
    return 0x40 | (n & 1) << 4 | ((n >> 1) & 1) << 5 | ((n >> 2) & 1) << 2;
}

// Per outer bank: R6 and R7 give two banks per batch, and the last pair of
// them is read together with the two fixed banks. A smaller cartridge is
// one inner bank of its own size.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    local inner = prg_size < INNER ? prg_size : INNER;
    local switchable = inner / 0x2000 - 2;
    for (local outer = 0; outer < prg_size / inner; outer++) {
        local first = [RAM_PROTECT, 0x80, OUTER, prg_outer(outer)];
        for (local bank = 0; bank < switchable; bank += 2) {
            local writes = [this, d];
            writes.extend(first);
            first = [];
            writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
            cpu_write.acall(writes);
            cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
        }
    }
}

// The two 2 KiB registers reach 4 KiB with four writes.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    local inner = chr_size < INNER ? chr_size : INNER;
    for (local outer = 0; outer < chr_size / inner; outer++) {
        local first = [RAM_PROTECT, 0x80, OUTER, chr_outer(outer)];
        for (local kib = 0; kib < inner / 0x400; kib += 4) {
            local writes = [this, d];
            writes.extend(first);
            first = [];
            writes.extend([SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2]);
            cpu_write.acall(writes);
            ppu_read(d, 0x0000, 0x1000);
        }
    }
}
