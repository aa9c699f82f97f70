// The Namco 108 with PPU A12 wired to CHR A16 (mappers 88 and 154): banking
// and dump. Each board's script gives BOARD.

include("lib/namco_108_chip.nut");

// Up to 64 KiB, CHR A16 is not there and both pattern tables see the whole
// ROM: R0/R1 (2 KiB at $0000 and $0800, in 1 KiB units) give 4 KiB per read
// for four writes, where R2-R5 (1 KiB at $1000-$1C00) would cost twice as
// many writes per byte. A 128 KiB ROM shows its first half only at
// $0000-$0FFF and its second half only at $1000-$1FFF, so its second half
// is read 4 KiB at a time through R2-R5.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    local low_kib = chr_size < 0x10000 ? chr_size / 0x400 : 64;
    read_chr_through(d, [0, 1], 2, 1, 0, low_kib, 0x0000);
    if (chr_size > 0x10000)
        read_chr_through(d, [2, 3, 4, 5], 1, 1, 0, 64, 0x1000);
}
