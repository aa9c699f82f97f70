// BMC-WS multicarts (NES 2.0 mapper 332): Super 36-in-1, Super 40-in-1,
// Super 500-in-1, 2002 61-in-1 and 121-in-1. Written from the public wiki
// page on NES 2.0 Mapper 332.
//
// Two registers at $6000-$7FFF, told apart by A0. $6000: bits 1-2 PRG
// A15-A16, bit 3 clear for NROM-256 (32 KiB at $8000), bit 6 PRG A17 and
// CHR A16 at once. $6001: bits 4-5 set take CHR A13-A14 from its bits 0-1
// rather than from the CNROM latch at $8000, bit 2 is CHR A15; bits 6-7
// stay clear (they test the menu's solder pads by turning the PRG ROM off).
// Up to 256 KiB PRG and 128 KiB CHR; no RAM, no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "BMC-WS multicart (mapper 332)";
const PRG_REGISTER = 0x6000;
const CHR_REGISTER = 0x6001;
const CHR_FROM_REGISTER = 0x30;

include("lib/sizes.nut");

// Bit 6 of $6000 for PRG A17 or CHR A16.
function high_bit(bank, per_half)
{
    return (bank / per_half) << 6;
}

// One write per 32 KiB bank.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, PRG_REGISTER, high_bit(bank, 4) | (bank & 3) << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// One write per 8 KiB bank, and $6000 for CHR A16 once per 64 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local chr = CHR_FROM_REGISTER | (bank & 7);
        if (bank % 8 == 0)
            cpu_write(d, PRG_REGISTER, high_bit(bank, 8), CHR_REGISTER, chr);
        else
            cpu_write(d, CHR_REGISTER, chr);
        ppu_read(d, 0x0000, 0x2000);
    }
}
