// The PRG dump of mapper 178's chipset in NROM-256 mode ($4800 bits 1-2
// clear): a 32 KiB bank is $4801 bits 1-2 (PRG A16-A15) and $4802 (PRG
// A24-A17), one write per bank, two where $4802 changes. The registers lie
// below $8000, so no bus conflicts. Each board's script gives MODE,
// LOW_BANK and HIGH_BANK.

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MODE, 0x00, HIGH_BANK, 0, LOW_BANK, 0);
        else if ((bank & 3) == 0)
            cpu_write(d, HIGH_BANK, bank >> 2, LOW_BANK, 0);
        else
            cpu_write(d, LOW_BANK, (bank & 3) << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}
