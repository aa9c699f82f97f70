// NROM (iNES mapper 0): NROM-128 and NROM-256, and rewritable NROM boards.
//
// Written from the public wiki pages on NROM and iNES Mapper 000, and the
// 39SF010A/020A/040 flash datasheet.
//
// NROM has no registers. PRG is 16 KiB or 32 KiB at CPU $8000-$FFFF; on
// NROM-128 the ROM's A14 is not connected, so $8000 and $C000 show the same
// 16 KiB. CHR is one 8 KiB ROM at PPU $0000-$1FFF (a board with CHR RAM has
// no CHR to dump, and the job then never calls ppu_dump).
//
// Rewritable NROM boards carry a 5 V JEDEC flash on each bus. The PRG chip
// sees CPU A14-A0, so its command addresses 5555/2AAA are CPU $D555/$AAAA;
// the CHR chip sees PPU A12-A0 (its upper address lines held to match), so
// they are PPU $1555/$0AAA there. Command cycles (from the chips' data
// sheets): program = AA@5555 55@2AAA A0@5555 data@address; chip erase =
// AA@5555 55@2AAA 80@5555 AA@5555 55@2AAA 10@5555; product id (autoselect) =
// AA@5555 55@2AAA 90@5555, then the maker code reads at an even address and
// the device code at the next; F0 anywhere leaves the product-id mode. Parts
// decoding only A10-A0 accept the same addresses.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x2000, 0x4000, 0x8000],
    chr = [0, 0x2000],
    ram = []
};

const PRG_UNLOCK_1 = 0xD555;  // chip 5555
const PRG_UNLOCK_2 = 0xAAAA;  // chip 2AAA
const CHR_UNLOCK_1 = 0x1555;
const CHR_UNLOCK_2 = 0x0AAA;

SIZE_NAME <- "NROM";

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");
include("lib/jedec_flash.nut");

// A 16 KiB image is read from (and flashed to) $C000-$FFFF: that is where
// the CPU finds its vectors, so it is the half a rewritable board must hold.
function prg_window(size)
{
    return size == 0x4000 ? 0xC000 : 0x8000;
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}

// Both chips' codes through their product-id mode, and the job's check of
// them (it names the chips, refuses an image larger than a chip or an
// unknown chip unless the user confirmed, and repeats a 16 KiB image to fill
// the 32 KiB the board decodes), before anything is erased. A board with CHR
// RAM has no CHR in the job, and chr_chip then checks nothing.
function check_chips(d)
{
    local prg = prg_chip_codes(d, 0x8000, 0x8000);
    prg_chip(d, prg[0], prg[1], 0x8000);
    local chr = chr_chip_codes(d);
    chr_chip(d, chr[0], chr[1], 0x2000);
}

function cpu_erase(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x4000, 0x8000]);
    tell_device_unlock_addresses(d);
    check_chips(d);
    erase_prg_chip(d, 0x8000);
}

function ppu_erase(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    erase_chr_chip(d);
}

// After the chip check prg_size is the 32 KiB the board decodes: a 16 KiB
// image comes twice, at $8000 and at $C000, as a mask-ROM NROM-128 mirrors
// it, so its vectors are at $FFFA-$FFFF.
function cpu_flash(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x4000, 0x8000]);
    tell_device_unlock_addresses(d);
    prg_flash(d, prg_window(prg_size), prg_size);
}

function ppu_flash(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    chr_flash(d, 0x0000, chr_size);
}
