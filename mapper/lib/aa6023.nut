// The AA6023 ASIC's outer banks in GNROM mode, shared by mappers 224 and
// 268 (the registers and their bits are described there). Each board's
// script gives BOARD, SIZES, its largest PRG ROM (PRG_LARGEST), where the six
// outer registers may sit (`wirings`: every value goes to each), and whether
// a register write reaches the save RAM too (REGISTERS_REACH_RAM: then the
// RAM is switched off before anything else).

include("lib/sizes.nut");

const RAM_CONTROL = 0xA001;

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
    if (REGISTERS_REACH_RAM && !ram_off)
        writes.extend([RAM_CONTROL, 0x00]);
    ram_off = true;
    writes_for(writes, [5, 4, 2, 1, 0, 3], register_values(bank, chr));
    // Up to thirteen writes the first time with both wirings: two batches.
    for (local at = 2; at < writes.len(); at += 20) {
        local batch = [this, d];
        batch.extend(writes.slice(at, at + 20 < writes.len() ? at + 20 : writes.len()));
        cpu_write.acall(batch);
    }
}

prg_bank <- 0;  // the PRG bank that the last switch left, kept for the CHR switches

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, PRG_LARGEST));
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
