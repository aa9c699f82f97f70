// The PRG dump of a board whose PRG ROM no register switches, in the sizes
// its script's SIZES gives (8, 16 or 32 KiB): the ROM is read where it ends,
// at $FFFF, where the CPU finds its vectors; a smaller ROM shows two or four
// times in $8000-$FFFF and its last copy is the one read.

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    cpu_read(d, 0x10000 - prg_size, prg_size);
}
