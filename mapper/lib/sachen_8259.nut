// The Sachen 8259's banking and dump, shared by its A, B and C boards
// (mappers 141, 138 and 139). Each board's script gives BOARD, SIZES, the
// bytes of CHR ROM one bank number counts (CHR_UNIT) and its largest CHR ROM
// (CHR_LARGEST).
//
// Two ports: $4100 takes a register number (0-7), $4101 three data bits for
// it. They answer on A15-A14 = 01 with A8 set and A0 telling them apart;
// below $8000 there are no bus conflicts.
//   R0-R3  CHR bank, low three bits, of PPU $0000, $0800, $1000, $1800
//   R4     CHR bank, high three bits, shared by all four
//   R5     the 32 KiB PRG bank at $8000-$FFFF (256 KiB)
//   R7     bit 0 "simple" mode (R0 for all four windows), bits 1-2 mirroring
// No save RAM, and the registers cannot be read back. The boards differ
// only in where the chip's CHR outputs land on the CHR ROM; the PPU drives
// the address lines below.

const INDEX = 0x4100;
const DATA = 0x4101;

include("lib/sizes.nut");

// Simple mode off, set by the first PRG switch, whose batch has room for
// it: that saves ppu_dump a batch. Globals live for one job only.
simple_mode_off <- false;

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0) {
            cpu_write(d, INDEX, 7, DATA, 0, INDEX, 5, DATA, bank);
            simple_mode_off = true;
        } else {
            cpu_write(d, INDEX, 5, DATA, bank);
        }
        cpu_read(d, 0x8000, 0x8000);
    }
}

// Simple mode off first (unless the PRG dump did it), so that each window
// shows its own register. Then per 8 KiB: each 2 KiB window gets the bank
// number of the CHR it must show there (the PPU's address lines pick the
// part of a larger unit), and all of those share their high bits in R4: ten
// writes, one batch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    if (!simple_mode_off)
        cpu_write(d, INDEX, 7, DATA, 0);
    for (local start = 0; start < chr_size; start += 0x2000) {
        local unit = [];
        foreach (window in [0x0000, 0x0800, 0x1000, 0x1800])
            unit.push((start + window) / CHR_UNIT);
        cpu_write(d, INDEX, 4, DATA, unit[0] >> 3,
                  INDEX, 0, DATA, unit[0] & 7, INDEX, 1, DATA, unit[1] & 7,
                  INDEX, 2, DATA, unit[2] & 7, INDEX, 3, DATA, unit[3] & 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
