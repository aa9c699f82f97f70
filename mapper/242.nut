// Mapper 242 (iNES): Waixing's RPGs with 8 KiB of battery-backed WRAM, and
// the multicarts of the same address-latch board. Written from the public
// wiki page on iNES Mapper 242.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A0 with A7 set makes the
// 32 KiB bank A6-A3 (PRG A18-A15) the whole of $8000-$FFFF; A1 is the
// mirroring; A8 would put solder pads on PRG A4-A0 and stays clear. Up to
// 512 KiB of PRG; CHR is 8 KiB of RAM. The Waixing boards' WRAM at
// $6000-$7FFF has no enable.
//
// The ET-113 multicart (submapper 1) adds a second, 128 KiB chip with a
// replacement menu: A10 clear selects it (as at power-on), A10 set the
// 512 KiB chip. Its 640 KiB image holds the large chip first. No read tells
// the ET-113 apart, so the job's submapper decides; a submapper 1 dump sets
// A10 for the large chip on either size.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- [
    {
        prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
        chr = [0, 0x2000],
        ram = [0x2000]
    },
    {
        prg = [0xA0000],
        chr = [0, 0x2000],
        ram = [],
        submapper = 1
    }
];

const BOARD = "Mapper 242";
const NROM_256 = 0x81;
const LARGE_CHIP = 0x400;
const LARGE = 0x80000;

include("lib/sizes.nut");

// One write per 32 KiB; on the ET-113 the small chip's four banks last.
function cpu_dump(d, prg_size, unused)
{
    local allowed = sizes(0x8000, 0x80000);
    if (SUBMAPPER == 1)
        allowed.push(0xA0000);
    require_size("PRG", prg_size, allowed);
    local chip = SUBMAPPER == 1 ? LARGE_CHIP : 0;
    for (local offset = 0; offset < prg_size; offset += 0x8000) {
        if (offset == LARGE)
            chip = 0;
        cpu_write(d, 0x8000 | chip | NROM_256 | (offset % LARGE) / 0x8000 << 3, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
