// The PRG dump of an MMC3 (or a clone) in PRG mode 0: R6 and R7 put two
// 8 KiB banks at $8000-$BFFF, the second-last and last banks are fixed at
// $C000-$FFFF and read with the last pair. Each board's script gives SELECT
// and DATA, the chip's bank select and bank data registers.

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}
