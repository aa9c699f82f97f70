// Jncota KT-008 (iNES mapper 224): the AA6023 ASIC, an MMC3 clone with six
// outer bank registers at $5000-$5005, as on the "MINDKIDS" multicarts.
//
// Written from the public wiki pages on iNES Mapper 224, NES 2.0 Mapper 268
// (whose submapper 1 is this wiring) and MMC3.
//
// The dump leaves the MMC3 aside: in GNROM mode ($5003 bit 4) the outer
// registers alone pick a 32 KiB PRG bank and an 8 KiB CHR bank.
//   PRG A15-A16  $5003 bits 2-3
//   PRG A17-A19  $5000 bits 0-2, taken from there with $5000 bit 6 and
//                $5001 bit 7 set and $5001 bits 5-6 clear
//   PRG A20      $5001 bit 4; A21, A22 bits 2, 3; bit 1 makes the banks
//                32 KiB
//   PRG A23-A24  $5000 bits 4-5
//   CHR A13-A16  $5002 bits 0-3, with its mask (bits 4-6) fully open
//   CHR A17      $5000 bit 3, taken from there with $5000 bit 7 set
//   CHR A18-A19  $5000 bits 4-5 on boards with CHR ROM
// $5004 = 0 keeps CHR ROM only, $5005 = 0 the normal (not mega-UNROM) mode.
// A write only goes where its value changed. The registers sit below $8000:
// no bus conflicts.
//
// Save RAM: 8 KiB at $6000, enabled as on the MMC3 ($A001 bit 7).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = [0x2000]
};

const OUTER = 0x5000;
const RAM_CONTROL = 0xA001;
const RAM_ON = 0x80;
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

include("lib/sizes.nut");

function require_size(what, size, allowed)
{
    require_size_of("AA6023 (mapper 224)", what, size, allowed);
}

include("lib/sizes.nut");

// What each register holds, as far as this job has written it; null until
// then, so that the first switch writes them all.
held <- array(6, null);

// Appends the writes that make the registers hold `values` (register
// index -> value) to `writes`, in the order given.
function writes_for(writes, order, values)
{
    foreach (index in order) {
        if (held[index] != values[index]) {
            writes.extend([OUTER + index, values[index]]);
            held[index] = values[index];
        }
    }
}

// The outer registers for 32 KiB PRG bank `bank` and 8 KiB CHR bank `chr`.
// $5000 carries bits of both: PRG A17-A19 and A23-A24, CHR A17-A19.
function register_values(bank, chr)
{
    local r0 = 0xC0 | ((bank >> 2) & 7) | (((bank >> 8) & 3) << 4);
    if (chr != null)
        r0 = 0xC0 | (((chr >> 4) & 1) << 3) | (((chr >> 5) & 3) << 4);
    local r1 = 0x82 | (((bank >> 5) & 1) << 4) | (((bank >> 6) & 1) << 2) | (((bank >> 7) & 1) << 3);
    local r2 = 0x70 | (chr == null ? 0 : chr & 0x0F);
    local r3 = 0x10 | ((bank & 3) << 2);
    return [r0, r1, r2, r3, 0, 0];
}

function switch_to(d, bank, chr)
{
    local writes = [this, d];
    writes_for(writes, [5, 4, 2, 1, 0, 3], register_values(bank, chr));
    if (writes.len() > 2)
        cpu_write.acall(writes);
}

prg_bank <- 0;  // the PRG bank that the last switch left, kept for the CHR switches

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        switch_to(d, bank, null);
        cpu_read(d, 0x8000, 0x8000);
    }
    prg_bank = prg_size / 0x8000 - 1;
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local chr = 0; chr < chr_size / 0x2000; chr++) {
        switch_to(d, prg_bank, chr);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_CONTROL, RAM_OFF);
}
