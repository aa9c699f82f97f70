// Jaleco SS 88006 boards (iNES mapper 18): JF-24 and Jaleco's other boards
// with this chip. Written from the public wiki page on iNES Mapper 018.
//
// The chip sees only CPU A12-A14, A0-A1 and D0-D3: every register is four
// bits wide and every bank number is written in two halves, the low nibble
// at the even address, the high nibble at the next one:
//   $8000/$8001  8 KiB PRG bank at $8000 (6 bits)
//   $8002/$8003  8 KiB PRG bank at $A000
//   $9000/$9001  8 KiB PRG bank at $C000
//   $9002        save RAM: bit 0 enables the chip, bit 1 allows writes
//   $A000-$D003  eight 1 KiB CHR banks, in PPU order, two addresses each
//   $E000-$F003  IRQ counter, mirroring, sound (left alone)
// $E000-$FFFF is always the last 8 KiB of PRG. No bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const RAM_CONTROL = 0x9002;
const RAM_ON = 0x03;   // enabled and writable
const RAM_OFF = 0x00;  // disabled: open bus, and writes refused

const BOARD = "Jaleco SS 88006";

include("lib/sizes.nut");
include("lib/switched_ram.nut");

// The low and high nibble of `bank` to the register pair at `at`, appended
// to `pairs`.
function add_bank(pairs, at, bank)
{
    pairs.extend([at, bank & 0x0F, at + 1, (bank >> 4) & 0x0F]);
}

const BANK = 0x2000;
PRG_REGISTERS <- [0x8000, 0x8002, 0x9000];  // $8000, $A000, $C000

// Three switchable banks make 24 KiB at $8000-$DFFF per read. The last
// banks, four at most (all of a 16 or 32 KiB ROM), end with the fixed one:
// they go to the windows just below $E000 and one read runs to $FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
    local banks = prg_size / BANK;
    local bank = 0;
    while (banks - bank > 4) {
        local pairs = [this, d];
        for (local i = 0; i < 3; i++)
            add_bank(pairs, PRG_REGISTERS[i], bank + i);
        cpu_write.acall(pairs);
        cpu_read(d, 0x8000, 3 * BANK);
        bank += 3;
    }
    local left = banks - bank;
    local pairs = [this, d];
    for (local i = 0; i < left - 1; i++)
        add_bank(pairs, PRG_REGISTERS[4 - left + i], bank + i);
    cpu_write.acall(pairs);
    cpu_read(d, 0x10000 - left * BANK, left * BANK);
}

// CHR bank k is at $A000 + (k / 2) * $1000 + (k % 2) * 2.
function chr_register(k)
{
    return 0xA000 + (k >> 1) * 0x1000 + (k & 1) * 2;
}

// Five banks are ten writes, one batch: registers 0-4 put 5 KiB at PPU
// $0000-$13FF per read (eight banks would be sixteen writes, two batches).
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    local banks = chr_size / 0x400;
    for (local first = 0; first < banks; first += 5) {
        local count = banks - first < 5 ? banks - first : 5;
        local pairs = [this, d];
        for (local k = 0; k < count; k++)
            add_bank(pairs, chr_register(k), first + k);
        cpu_write.acall(pairs);
        ppu_read(d, 0x0000, count * 0x400);
    }
}
