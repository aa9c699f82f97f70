// The PRG dump of a board with one register that puts a 16 KiB bank at
// $8000, the last 16 KiB fixed at $C000 (mappers 10, 68 and 156): one write
// per switchable bank, the last of them read on with the fixed bank behind
// it. Up to 256 KiB. Each board's script gives PRG, the register's address.

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        cpu_write(d, PRG, bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}
