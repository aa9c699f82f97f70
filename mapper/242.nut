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
// The ET-113 multicart's 640 KiB (a second 128 KiB chip behind A10) is no
// power of two and is not offered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

const BOARD = "Mapper 242";
const NROM_256 = 0x81;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x8000 | NROM_256 | bank << 3, 0);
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
