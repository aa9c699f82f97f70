// Kaiser KS7032 (iNES mapper 142): Kaiser's ports of FDS games (Super Mario
// Bros. 2, Kid Icarus ...). Written from the public wiki page on iNES Mapper
// 142.
//
// $E000 selects a bank register (1: $8000, 2: $A000, 3: $C000, 4: $6000),
// $F000 sets it (4 bits, 128 KiB of 8 KiB banks). $E000-$FFFF holds the last
// bank; $6000-$7FFF is PRG ROM too, so four switchable windows lie one after
// the other from $6000 up. CHR is 8 KiB of RAM; no save RAM, no bus
// conflicts. $8000-$DFFF also set the IRQ counter, which writes there
// would only start: the script writes none.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Kaiser KS7032";
const SELECT = 0xE000;
const DATA = 0xF000;
const BANK = 0x2000;
WINDOWS <- [4, 1, 2, 3];  // the registers of $6000, $8000, $A000, $C000

include("lib/sizes.nut");

// Four banks per batch at $6000-$DFFF; the last ones, five at most, end
// with the fixed bank: they go to the windows just below $E000 and one read
// runs to $FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local banks = prg_size / BANK;
    local bank = 0;
    while (banks - bank > 5) {
        local writes = [this, d];
        foreach (i, reg in WINDOWS)
            writes.extend([SELECT, reg, DATA, bank + i]);
        cpu_write.acall(writes);
        cpu_read(d, 0x6000, 4 * BANK);
        bank += 4;
    }
    local left = banks - bank;
    local writes = [this, d];
    for (local i = 0; i < left - 1; i++)
        writes.extend([SELECT, WINDOWS[5 - left + i], DATA, bank + i]);
    cpu_write.acall(writes);
    cpu_read(d, 0x10000 - left * BANK, left * BANK);
}

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
