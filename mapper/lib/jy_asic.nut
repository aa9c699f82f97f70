// The J.Y. Company ASIC's banking and dump, shared by the mapper numbers its
// carts are catalogued under (209, and 90 and 211, which differ only in the
// nametables a dump never sees; 35 adds its WRAM with lib/jy_asic_wram.nut).

// PRG: 32 KiB mode with the last window switchable ($D000 = $04), so $8003
// picks any of the sixteen 32 KiB banks of the 512 KiB outer bank and $D003
// bits 1-2 pick the outer bank: 32 KiB per switch, up to 2 MiB.
// CHR: 8 KiB mode (also $D000 = $04), $9000/$A000 the low and high byte of
// the 8 KiB bank. $D003 bit 5 set masks that number to 512 KiB and bits 3-4
// pick the 512 KiB outer CHR bank: 8 KiB per switch, up to 2 MiB.
// Every register is written with A11 clear: the chip ignores $8800-$8FFF,
// $9800-$9FFF, $A800-$AFFF and $D800-$DFFF. $D000 bit 7 stays clear so that
// $6000 is left to the WRAM on boards that have it.

const MODE = 0xD000;
const OUTER = 0xD003;
const PRG_LAST = 0x8003;
const CHR_LOW = 0x9000;
const CHR_HIGH = 0xA000;

const MODE_32K_8K = 0x04;  // PRG 32 KiB, last window switchable; CHR 8 KiB
const CHR_512K = 0x20;     // $D003 bit 5: inner CHR bank numbers reach 512 KiB

SIZE_NAME <- "J.Y. Company ASIC";

include("lib/sizes.nut");

// Set by the first PRG switch; globals live for one job only.
dump_mode_set <- false;

// The mode goes with the first switch, the outer bank with the first and
// then once per 512 KiB; nothing else writes them during the dump.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0) {
            cpu_write(d, MODE, MODE_32K_8K, OUTER, 0, PRG_LAST, 0);
            dump_mode_set = true;
        } else if ((bank & 0x0F) == 0)
            cpu_write(d, OUTER, (bank >> 4) << 1, PRG_LAST, 0);
        else
            cpu_write(d, PRG_LAST, bank & 0x0F);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The high byte (always 0 below the 512 KiB mask) goes with the first
// switch, the outer bank with the first and then once per 512 KiB; the mode
// too, unless the PRG dump set it.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x200000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank == 0 && !dump_mode_set)
            cpu_write(d, MODE, MODE_32K_8K, OUTER, CHR_512K, CHR_LOW, 0, CHR_HIGH, 0);
        else if (bank == 0)
            cpu_write(d, OUTER, CHR_512K, CHR_LOW, 0, CHR_HIGH, 0);
        else if ((bank & 0x3F) == 0)
            cpu_write(d, OUTER, CHR_512K | (bank >> 6) << 3, CHR_LOW, 0);
        else
            cpu_write(d, CHR_LOW, bank & 0x3F);
        ppu_read(d, 0x0000, 0x2000);
    }
}
