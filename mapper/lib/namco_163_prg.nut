// The PRG dump of the Namco 163 and 175/340 (mappers 19 and 210): three
// 8 KiB banks switchable at $8000-$DFFF, the last fixed at $E000. Each
// board's script gives PRG_8000, PRG_A000 and PRG_C000, the three bank
// registers.

include("lib/sizes.nut");

const BANK = 0x2000;
SWITCHABLE <- [0xE000, 0xE800, 0xF000];  // the registers of $8000, $A000, $C000

// Three switchable banks make 24 KiB at $8000-$DFFF per read. The last
// banks, four at most (all of a 16 or 32 KiB ROM), end with the fixed one:
// they go to the windows just below $E000 and one read runs to $FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
    local banks = prg_size / BANK;
    local bank = 0;
    while (banks - bank > 4) {
        cpu_write(d, PRG_8000, bank, PRG_A000, bank + 1, PRG_C000, bank + 2);
        cpu_read(d, 0x8000, 3 * BANK);
        bank += 3;
    }
    local left = banks - bank;
    local pairs = [this, d];
    for (local i = 0; i < left - 1; i++)
        pairs.extend([SWITCHABLE[4 - left + i], bank + i]);
    cpu_write.acall(pairs);
    cpu_read(d, 0x10000 - left * BANK, left * BANK);
}
