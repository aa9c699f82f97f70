// The MMC1's banking, dumps and save RAM job, shared by mapper 1 (MMC1B and
// later) and mapper 155 (MMC1A). Each board's script gives BOARD, SIZES (the
// PRG dump takes its PRG sizes from there) and RAM_CAN_BE_DISABLED: whether
// setting RAM_DISABLE turns the RAM off on its chip.
//
// The registers are 5 bits wide and are loaded serially: five writes
// anywhere in $8000-$FFFF, each carrying one bit in D0, least significant
// bit first. The address of the fifth write (A14-A13) picks the register:
//   $8000 control  bits 0-1 mirroring, 2-3 PRG mode (3: 16 KiB at $8000
//                  switchable, last bank fixed at $C000), bit 4 CHR mode
//                  (0: one 8 KiB bank, bit 0 of the number ignored)
//   $A000 CHR bank 0 (4 KiB units)      $C000 CHR bank 1
//   $E000 PRG bank: bits 0-3 the 16 KiB bank; bit 4 set disables the PRG
//                   RAM on the MMC1B and later (not on the MMC1A)
// A write with D7 set empties the shift register (and sets PRG mode 3), so
// every load here starts from a known state whatever the last job left.
// The MMC1 drops a write on the CPU cycle right after another one; the
// device's writes are separate bus cycles, so each of them counts.
//
// The boards reuse CHR lines the ROM does not need: on 512 KiB boards (SUROM,
// SXROM) CHR bank bit 4 is PRG A18; on SNROM it disables the PRG RAM; on
// SOROM bit 3, on SXROM bits 2-3 choose the 8 KiB RAM bank. Writing both
// CHR registers alike keeps all of them right in either CHR mode.

const CONTROL = 0x8000;
const CHR_BANK_0 = 0xA000;
const CHR_BANK_1 = 0xC000;
const PRG_BANK = 0xE000;
const RAM_DISABLE = 0x10;  // in the PRG bank register

// PRG mode 3, one 8 KiB CHR bank, vertical mirroring: the RAM jobs' control.
const DUMP_CONTROL = 0x0E;

include("lib/sizes.nut");

// The pairs of one serial load, appended to `pairs`.
function add_load(pairs, register, value)
{
    for (local bit = 0; bit < 5; bit++)
        pairs.extend([register, (value >> bit) & 1]);
}

// One device batch (at most ten address/value pairs).
function send(d, pairs)
{
    local args = [this, d];
    args.extend(pairs);
    cpu_write.acall(args);
}

function reset_and_load_control(d, control)
{
    local pairs = [CONTROL, 0x80];
    add_load(pairs, CONTROL, control);
    send(d, pairs);
}

// Both CHR registers: they hold the outer PRG bank and the RAM lines too.
function load_chr_pair(d, value)
{
    local pairs = [];
    add_load(pairs, CHR_BANK_0, value);
    add_load(pairs, CHR_BANK_1, value);
    send(d, pairs);
}

function load_one(d, register, value)
{
    local pairs = [];
    add_load(pairs, register, value);
    send(d, pairs);
}

// The dump runs in 32 KiB PRG mode: five writes reach 32 KiB, where the
// 16 KiB mode would need them for every 16 KiB. CHR in one 8 KiB bank.
const DUMP_CONTROL_32K = 0x02;
const PRG_32K_SIZE = 0x8000;
const PRG_32K_PER_HALF = 8;  // 256 KiB reachable through PRG bank bits 1-3

// The control register, loaded by cpu_dump; nothing writes it again during
// the dump, so ppu_dump needs no batch for it. Globals live for one job only.
dump_control_loaded <- false;

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    reset_and_load_control(d, DUMP_CONTROL_32K);
    dump_control_loaded = true;
    // An 8 KiB ROM (the Wide Boy's) sees no bank bit and fills the window
    // four times, whatever bank is selected.
    if (prg_size < PRG_32K_SIZE) {
        cpu_read(d, 0x8000, prg_size);
        return;
    }
    for (local bank = 0; bank < prg_size / PRG_32K_SIZE; bank++) {
        local pairs = [];
        // PRG A18 of the 512 KiB boards is CHR bank 0 bit 4, the only CHR
        // register an 8 KiB CHR bank uses; smaller boards do not look at it.
        if (prg_size > 0x40000 && bank % PRG_32K_PER_HALF == 0)
            add_load(pairs, CHR_BANK_0, (bank / PRG_32K_PER_HALF) << 4);
        // Bit 4 stays clear: on the MMC1A it reroutes PRG A17, and on the
        // MMC1B it would only switch the RAM off. Bit 0 means nothing in
        // 32 KiB mode.
        add_load(pairs, PRG_BANK, (bank % PRG_32K_PER_HALF) << 1);
        send(d, pairs);
        cpu_read(d, 0x8000, PRG_32K_SIZE);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000, 0x10000, 0x20000]);
    if (!dump_control_loaded)
        reset_and_load_control(d, DUMP_CONTROL_32K);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        load_one(d, CHR_BANK_0, bank << 1);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// The CHR register value that puts 8 KiB RAM bank `bank` at $6000: SOROM
// (16 KiB) takes it from bit 3, SXROM (32 KiB) from bits 2-3. Bit 4 stays
// clear, which SNROM needs for its RAM to answer.
function ram_bank_lines(ram_size, bank)
{
    return ram_size == 0x4000 ? bank << 3 : bank << 2;
}

// Reads the RAM in a RAM read job and writes it in a RAM write job: the
// job decides what ram_read_write does.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000, 0x4000, 0x8000]);
    reset_and_load_control(d, DUMP_CONTROL);
    load_one(d, PRG_BANK, 0);  // RAM_DISABLE clear: the chip answers
    for (local bank = 0; bank < ram_size / 0x2000; bank++) {
        load_chr_pair(d, ram_bank_lines(ram_size, bank));
        ram_read_write(d, 0x6000, 0x2000);
    }
    // Leave the RAM switched off, as games do, so that nothing on the bus
    // while the cartridge is pulled or powered down can change it.
    if (RAM_CAN_BE_DISABLED)
        load_one(d, PRG_BANK, RAM_DISABLE);
}
