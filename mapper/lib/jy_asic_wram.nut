// The 8 KiB of WRAM of the J.Y. Company ASIC boards of mapper 35, after
// lib/jy_asic.nut.

// The WRAM answers at $6000 only while $D000 bit 7 is clear; set it to the
// dump's mode, which keeps the bit clear, before touching it.
function ram_dump(d, ram_size, unused)
{
    require_size("WRAM", ram_size, [0x2000]);
    cpu_write(d, MODE, MODE_32K_8K);
    ram_read_write(d, 0x6000, ram_size);
}
