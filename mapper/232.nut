// Camerica/Codemasters BF9096 (iNES mapper 232): Quattro Adventure, Quattro
// Sports, Quattro Arcade. Written from the public wiki pages on iNES Mapper
// 232, 071 and the NES 2.0 submappers.
//
// Mapper 71's UNROM-like banking in four 64 KiB blocks: a write to
// $8000-$BFFF selects the block (bits 3-4), a write to $C000-$FFFF the
// 16 KiB page of it at $8000-$BFFF (bits 0-1); $C000-$FFFF shows the
// block's last page. CHR is 8 KiB of RAM. No save RAM. The chip keeps the
// ROM off the bus during writes (no bus conflicts), and the page goes to
// $C000, clear of the lockout-defeat latch at $E000-$FFFF.
//
// The Aladdin Deck Enhancer's cartridges (NES 2.0 submapper 1) swap the two
// block bits (bit 3 is PRG A17, bit 4 PRG A16), which no read can tell:
// told the submapper (the catalogue row, --submapper), the dump writes each
// block's number in that order. Without it, such a cartridge's dump holds
// blocks 1 and 2 in the order the register numbers them, an image that
// plays as submapper 0 but whose checksum differs from the catalogued one.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "BF9096 (mapper 232)";
const BLOCK = 0x8000;
const PAGE = 0xC000;

// The block register's value for a block of the image.
function block_value(block)
{
    if (SUBMAPPER == 1)
        return (block & 1) << 4 | (block & 2) << 2;
    return block << 3;
}

include("lib/sizes.nut");

// Per block: pages 0 and 1 at $8000, then page 2 read on with the fixed
// page 3 after it. A board smaller than a block is that block's last pages.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    if (prg_size < 0x10000) {
        cpu_write(d, BLOCK, 0, PAGE, 2);
        cpu_read(d, 0x8000, 0x8000);
        return;
    }
    for (local block = 0; block < prg_size / 0x10000; block++) {
        cpu_write(d, BLOCK, block_value(block), PAGE, 0);
        cpu_read(d, 0x8000, 0x4000);
        cpu_write(d, PAGE, 1);
        cpu_read(d, 0x8000, 0x4000);
        cpu_write(d, PAGE, 2);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
