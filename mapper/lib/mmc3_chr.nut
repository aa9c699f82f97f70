// The CHR dump of an MMC3 (or a clone) without CHR inversion: the two 2 KiB
// registers R0 and R1 (at PPU $0000 and $0800, in 1 KiB units) reach 4 KiB
// with four writes. Each board's script gives SELECT and DATA.

include("lib/sizes.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
