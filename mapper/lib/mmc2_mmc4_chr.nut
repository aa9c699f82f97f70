// The CHR dump of the MMC2 and MMC4 (mappers 9 and 10), whose two latched
// 4 KiB registers per pattern table ($B000/$C000 for $0000, $D000/$E000 for
// $1000) are written alike, so that the latch state the PPU left does not
// matter: two 4 KiB banks per batch.

include("lib/sizes.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        cpu_write(d, 0xB000, bank, 0xC000, bank, 0xD000, bank + 1, 0xE000, bank + 1);
        ppu_read(d, 0x0000, 0x2000);
    }
}
