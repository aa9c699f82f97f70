// MMC1 boards (iNES mapper 1): SxROM (SAROM ... SXROM) with the MMC1B or a
// later revision, and rewritable SUROM-style boards with a flash chip.
//
// Written from the public wiki pages on MMC1 and SxROM (SUROM, SOROM, SXROM,
// SNROM wiring), and the 39SF010A/020A/040 flash datasheet.
//
// The MMC1's registers are 5 bits wide and are loaded serially: five writes
// anywhere in $8000-$FFFF, each carrying one bit in D0, least significant
// bit first. The address of the fifth write (A14-A13) picks the register:
//   $8000 control  bits 0-1 mirroring, 2-3 PRG mode (3: 16 KiB at $8000
//                  switchable, last bank fixed at $C000), bit 4 CHR mode
//                  (0: one 8 KiB bank, bit 0 of the number ignored)
//   $A000 CHR bank 0 (4 KiB units)      $C000 CHR bank 1
//   $E000 PRG bank: bits 0-3 the 16 KiB bank; bit 4 set disables the PRG
//                   RAM on the MMC1B and later
// A write with D7 set empties the shift register (and sets PRG mode 3), so
// every load here starts from a known state whatever the last job left.
// The MMC1 drops a write on the CPU cycle right after another one; the
// device's writes are separate bus cycles, so each of them counts.
//
// The boards reuse CHR lines the ROM does not need: on 512 KiB boards (SUROM,
// SXROM) CHR bank bit 4 is PRG A18; on SNROM it disables the PRG RAM; on
// SOROM bit 3, on SXROM bits 2-3 choose the 8 KiB RAM bank. Writing both
// CHR registers alike keeps all of them right in either CHR mode.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x2000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = [0x2000, 0x4000, 0x8000]
};

const CONTROL = 0x8000;
const CHR_BANK_0 = 0xA000;
const CHR_BANK_1 = 0xC000;
const PRG_BANK = 0xE000;
const RAM_DISABLE = 0x10;  // in the PRG bank register

// PRG mode 3, one 8 KiB CHR bank, vertical mirroring: the RAM jobs' control.
const DUMP_CONTROL = 0x0E;

// Whether setting RAM_DISABLE turns the RAM off on this board's MMC1.
RAM_CAN_BE_DISABLED <- true;

const BOARD = "MMC1";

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
    require_size("PRG", prg_size, [0x2000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000]);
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

// ---- flash ----------------------------------------------------------------
//
// The rewritable board: a 39SF040 (512 KiB, commands decoded on A14-A0) wired
// as SUROM, CHR RAM. Its MMC1 does not see the writes made with the flash
// write enable: they carry 0xAA and 0xA0, whose bit 7 would reset it into
// 16 KiB mode every time. So 32 KiB PRG mode stays as this script sets it,
// CPU A14 is chip A14, and $D555/$AAAA are 5555/2AAA in every 32 KiB bank:
// the device's default unlock addresses. The host's erase wait reads $E000,
// the chip itself in any bank.

const PRG_UNLOCK_1 = 0xD555;
const PRG_UNLOCK_2 = 0xAAAA;
const CHR_UNLOCK_1 = 0x1555;  // unused: the board's CHR is RAM
const CHR_UNLOCK_2 = 0x0AAA;

// A 16 KiB image is flashed too: the chip check repeats it to the chip's end.
function require_flash_prg(size)
{
    require_size("PRG", size, [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000]);
}

function tell_device_unlock_addresses(d)
{
    flash_configure(d, PRG_UNLOCK_1, PRG_UNLOCK_2, CHR_UNLOCK_1, CHR_UNLOCK_2);
}

// 32 KiB bank `bank` at $8000-$FFFF: the 256 KiB half through CHR bank 0
// bit 4 (SUROM's PRG A18) where it changes, then the bank within it.
function map_prg_32k(d, bank)
{
    local pairs = [];
    if (bank % PRG_32K_PER_HALF == 0)
        add_load(pairs, CHR_BANK_0, (bank / PRG_32K_PER_HALF) << 4);
    add_load(pairs, PRG_BANK, (bank % PRG_32K_PER_HALF) << 1);
    send(d, pairs);
}

// SUROM's PRG A18 makes 512 KiB.
const PRG_REACH = 0x80000;

// The chip's codes through its product-id mode (maker at an even address,
// device at the next odd one), then the job's check: it names the chip,
// refuses an image larger than the chip or an unknown chip unless the user
// confirmed, and repeats a smaller image to the chip's end, so that each
// 256 KiB half ends in the game's last bank, where 16 KiB mode fixes $C000.
// The CHR is RAM: chr_chip with 0 bytes refuses a file that has CHR.
function check_chips(d)
{
    cpu_write_flash(d, 0x8000, 0xF0, PRG_UNLOCK_1, 0xAA, PRG_UNLOCK_2, 0x55, PRG_UNLOCK_1, 0x90);
    local prg = cpu_peek(d, 0x8000, 2);
    cpu_write_flash(d, 0x8000, 0xF0);
    prg_chip(d, prg[0], prg[1], PRG_REACH);
    chr_chip(d, 0, 0, 0);
}

function cpu_erase(d, prg_size, unused)
{
    require_flash_prg(prg_size);
    reset_and_load_control(d, DUMP_CONTROL_32K);
    map_prg_32k(d, 0);
    tell_device_unlock_addresses(d);
    check_chips(d);
    // F0 first: a chip left in product-id mode would ignore the erase.
    cpu_write_flash(d, 0x8000, 0xF0,
                    PRG_UNLOCK_1, 0xAA, PRG_UNLOCK_2, 0x55, PRG_UNLOCK_1, 0x80,
                    PRG_UNLOCK_1, 0xAA, PRG_UNLOCK_2, 0x55, PRG_UNLOCK_1, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    require_flash_prg(prg_size);
    reset_and_load_control(d, DUMP_CONTROL_32K);
    tell_device_unlock_addresses(d);
    for (local bank = 0; bank < prg_size / PRG_32K_SIZE; bank++) {
        map_prg_32k(d, bank);
        prg_flash(d, 0x8000, PRG_32K_SIZE);
    }
}
