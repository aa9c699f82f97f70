// The CHR dump of Kasheng's MMC3 boards with 512 KiB of CHR (mappers 121
// and 187): R0 and R1 reach 4 KiB with four writes; the second 256 KiB
// through the right pattern table, with the halves swapped (CHR inversion).
// Each board's script gives SELECT, DATA and CHR_INVERTED.

include("lib/sizes.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local high = kib >= 0x100;
        local mode = high ? CHR_INVERTED : 0;
        local bank = kib & 0xFF;
        cpu_write(d, SELECT, mode | 0, DATA, bank, SELECT, mode | 1, DATA, bank + 2);
        ppu_read(d, high ? 0x1000 : 0x0000, 0x1000);
    }
}
