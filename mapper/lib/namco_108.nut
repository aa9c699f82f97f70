// The Namco 108's banking and dump, shared by mappers 206, 95 and 76. Each
// board's script gives BOARD, SIZES and CHR_LARGEST; a board that moves the
// chip's CHR lines says which registers reach its CHR ROM (CHR_REGISTERS,
// each a 2 KiB window, and CHR_UNIT, the KiB one bank number counts).

include("lib/namco_108_chip.nut");

// By default R0 and R1, 2 KiB banks at $0000 and $0800 (in 1 KiB units,
// bit 0 ignored): 4 KiB for four writes, one batch. The 1 KiB registers
// R2-R5 would cost twice as many writes per byte.
if (!("CHR_REGISTERS" in getroottable())) {
    CHR_REGISTERS <- [0, 1];
    CHR_UNIT <- 1;
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    read_chr_through(d, CHR_REGISTERS, 2, CHR_UNIT, 0, chr_size / 0x400, 0x0000);
}
