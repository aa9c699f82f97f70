// The AA6023 ASIC (NES 2.0 mapper 268): "COOLBOY" multicarts and Chinese
// RPGs, with its six outer bank registers at $6000-$6005 (submapper 0), and
// the "MINDKIDS" boards with them at $5000-$5005 (submapper 1). The dump
// writes an NES 2.0 header, which is the only one that can name the mapper.
//
// Written from the public wiki page on NES 2.0 Mapper 268 and MMC3.
//
// The dump leaves the MMC3 aside: in GNROM mode (register 3 bit 4) the outer
// registers alone pick a 32 KiB PRG bank and an 8 KiB CHR bank.
//   PRG A15-A16  register 3 bits 2-3
//   PRG A17-A19  register 0 bits 0-2, taken from there with register 0 bit 6
//                and register 1 bit 7 set and register 1 bits 5-6 clear
//   PRG A20      register 1 bit 4; A21, A22 bits 2, 3; bit 1 makes the banks
//                32 KiB
//   PRG A23-A24  register 0 bits 4-5
//   CHR A13-A16  register 2 bits 0-3, with its mask (bits 4-6) fully open
//   CHR A17      register 0 bit 3, taken from there with register 0 bit 7
//   CHR A18-A19  register 0 bits 4-5 on boards with CHR ROM
// Register 4 = 0 keeps CHR ROM only, register 5 = 0 the normal (not
// mega-UNROM) mode. A write only goes where its value changed. The registers
// sit below $8000: no bus conflicts.
//
// The script does not know which wiring it faces, so every value goes to
// both places: each wiring ignores the other's ($5000-$5FFF is nothing to
// the $6000 wiring while register 3 bit 5 is clear). In the $6000 wiring a
// register write reaches the save RAM as well, so the RAM is switched off
// ($A001 = 0) before anything else. For the same reason the script has no
// RAM job: writing a save would load its first bytes into the registers.
// The later revisions (submappers 2 and up, registers at $7000 or laid out
// differently) are not covered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000, 0x800000,
           0x1000000, 0x2000000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

wirings <- [0x6000, 0x5000];  // where the registers are, by wiring
const RAM_CONTROL = 0xA001;

include("lib/sizes.nut");

function require_size(what, size, allowed)
{
    require_size_of("AA6023 (mapper 268)", what, size, allowed);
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
            foreach (registers in wirings)
                writes.extend([registers + index, values[index]]);
            held[index] = values[index];
        }
    }
}

// The outer registers for 32 KiB PRG bank `bank` and 8 KiB CHR bank `chr`.
// Register 0 carries bits of both: PRG A17-A19 and A23-A24, CHR A17-A19.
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

ram_off <- false;

function switch_to(d, bank, chr)
{
    local writes = [this, d];
    if (!ram_off)
        writes.extend([RAM_CONTROL, 0x00]);
    ram_off = true;
    writes_for(writes, [5, 4, 2, 1, 0, 3], register_values(bank, chr));
    // Up to thirteen writes the first time: two batches.
    for (local at = 2; at < writes.len(); at += 20) {
        local batch = [this, d];
        batch.extend(writes.slice(at, at + 20 < writes.len() ? at + 20 : writes.len()));
        cpu_write.acall(batch);
    }
}

prg_bank <- 0;  // the PRG bank that the last switch left, kept for the CHR switches

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x2000000));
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
