// MMC3 boards (iNES mapper 4): TxROM (TLROM, TKROM, TSROM, TGROM ...), and
// rewritable MMC3 boards with a JEDEC flash on each bus.
//
// Written from the public wiki pages on MMC3 and TxROM, and the
// 39SF010A/020A/040 flash datasheet.
//
// Registers, decoded on A15-A13 and A0:
//   $8000 bank select  bits 0-2: which of R0-R7 the next $8001 write loads;
//                      bit 6: PRG mode; bit 7: CHR A12 inversion
//   $8001 bank data
//   $A000 mirroring    $A001 PRG RAM: bit 7 chip enable, bit 6 deny writes
//   $C000-$E001        IRQ counter (left alone)
// PRG, 8 KiB banks. Mode 0: R6 at $8000, R7 at $A000, the second-last bank
// fixed at $C000. Mode 1: the second-last bank at $8000, R6 at $C000. The
// last bank is always at $E000.
// CHR without inversion: R0 and R1 are 2 KiB banks at $0000 and $0800 (in
// 1 KiB units, bit 0 ignored), R2-R5 are 1 KiB banks at $1000-$1C00.
// The MMC3 keeps the PRG ROM off the bus during writes: no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const SELECT = 0x8000;
const DATA = 0x8001;
const RAM_CONTROL = 0xA001;

const MODE_0 = 0x00;  // bank select bits 6-7: R6 at $8000, CHR not inverted
const MODE_1 = 0x40;  // R6 at $C000, the second-last bank at $8000

const RAM_ON = 0x80;   // enabled, writable
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

SIZE_NAME <- "MMC3";

include("lib/sizes.nut");
// The save RAM job: 8 KiB at $6000. MMC6 boards (HKROM) enable their 1 KiB
// differently and are not covered.
include("lib/switched_ram.nut");

function require_prg(size)
{
    require_size("PRG", size, [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000]);
}
function require_chr(size)
{
    require_size("CHR", size, [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000]);
}

// ---- dump -------------------------------------------------------------

// CHR window 0 (R0/R1), set by the last PRG switch: the CHR registers do not
// affect PRG reads, and the PRG switch has room left in its batch, which
// saves ppu_dump one batch. Globals live for one job only.
chr_window_zero_set <- false;

// R0 and R1, the two 2 KiB registers: 4 KiB at PPU $0000 for four writes,
// where the 1 KiB registers would cost twice as many writes per byte.
function chr_window(kib)
{
    return [SELECT, MODE_0 | 0, DATA, kib, SELECT, MODE_0 | 1, DATA, kib + 2];
}

// Two consecutive 8 KiB banks at $8000-$BFFF per batch and read. The banks
// fixed at $C000-$FFFF are switched like the others: on a rewritable board
// the chip is often larger than the image, which fills its first banks, and
// the fixed banks are then the chip's last, not the image's.
function cpu_dump(d, prg_size, unused)
{
    require_prg(prg_size);
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks; bank += 2) {
        local writes = [this, d, SELECT, MODE_0 | 6, DATA, bank, SELECT, MODE_0 | 7, DATA, bank + 1];
        if (bank + 2 >= banks) {
            writes.extend(chr_window(0));
            chr_window_zero_set = true;
        }
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// 4 KiB per batch through R0/R1 (the first window set by the PRG dump).
function ppu_dump(d, chr_size, unused)
{
    require_chr(chr_size);
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        if (kib != 0 || !chr_window_zero_set) {
            local writes = [this, d];
            writes.extend(chr_window(kib));
            cpu_write.acall(writes);
        }
        ppu_read(d, 0x0000, 0x1000);
    }
}

// ---- flash ----------------------------------------------------------------
//
// The flash chips decode their command addresses 5555/2AAA on A14-A0. With
// 8 KiB PRG banks, chip A14-A13 are the low two bits of the bank number,
// so each unlock address needs a window whose bank has the right low bits,
// and the data needs a third window free to move. Flash cycles are CPU
// writes, so the MMC3 sees them as well:
//   5555 through $9555 in mode 1: the fixed second-last bank (low bits 10,
//        on any chip size). $9555 is the bank data register; with R0
//        selected the cycle only loads a CHR bank, which does not matter.
//   2AAA through $AAAA with R7 = 1 (low bits 01); the MMC3 takes it as a
//        mirroring write.
//   data through $C000-$DFFF, R6 in mode 1; the MMC3 takes those writes as
//        IRQ latch and reload, which are not used here.
// The chip erase uses the same addresses; the host then waits for $E000,
// the fixed last bank, to read 0xFF.
// CHR, 1 KiB banks: chip A14-A10 are the low five bits of the bank. For the
// erase and the identification 5555 is PPU $1555 with R3 = 0x15 and 2AAA is
// PPU $0AAA with R1 = 0x0A (2 KiB bank 0x0A-0x0B); ppu_flash inverts A12 to
// free a larger window (see there). PPU writes never reach the MMC3.
//
// Before the erase, both chips' codes are read in their product-id mode
// (AA@5555 55@2AAA 90@5555; maker code at an even address, device code at
// the next odd one; F0 leaves) and handed to the job's chip check, which
// names the chips, refuses an image larger than a chip (or an unknown chip
// unless the user confirmed) and repeats a smaller image up to the chip's
// end, as a ROM of that size appears on an MMC3 board: the fixed last banks
// are the chip's and so the game's. cpu_flash and ppu_flash then receive the
// chips' sizes, and the verify reads the chips whole.

const PRG_UNLOCK_1 = 0x9555;
const PRG_UNLOCK_2 = 0xAAAA;
const CHR_UNLOCK_1 = 0x1555;
const CHR_UNLOCK_2 = 0x0AAA;

include("lib/jedec_flash.nut");

// Mode 1, R6 = `bank` at $C000, R7 = 1 under $AAAA, R0 left selected for
// the $9555 cycles.
function map_prg_for_flash(d, bank)
{
    cpu_write(d, SELECT, MODE_1 | 6, DATA, bank, SELECT, MODE_1 | 7, DATA, 1, SELECT, MODE_1 | 0);
}

// The MMC3 reaches 512 KiB of PRG (6 bank bits of 8 KiB) and 256 KiB of CHR.
const PRG_REACH = 0x80000;
const CHR_REACH = 0x40000;

function check_chips(d)
{
    map_prg_for_flash(d, 0);
    local prg = prg_chip_codes(d, 0xE000, 0xC000);
    prg_chip(d, prg[0], prg[1], PRG_REACH);

    map_chr_for_flash(d, 0);
    local chr = chr_chip_codes(d);
    chr_chip(d, chr[0], chr[1], CHR_REACH);
}

// A 16 KiB image too: the chip check repeats it to the chip's end.
function cpu_erase(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000]);
    tell_device_unlock_addresses(d);
    check_chips(d);
    map_prg_for_flash(d, 0);
    erase_prg_chip(d, 0xE000);
}

// Every register write is a command sector and every window's last program
// sector runs part-empty, so PRG goes in as few windows as the unlock
// addresses allow. $AAAA is 2AAA whenever R7 is 1 mod 4, so a bank that is
// 1 mod 4 goes under R7 at $A000 with the next one under R6 at $C000: 16 KiB
// at once, and 24 KiB for the last three banks, whose last is the fixed one
// at $E000. The other banks go alone under R6 at $C000, R7 left at a value
// that is 1 mod 4. R0 is selected again after each switch, so that the
// $9555 cycles only load a CHR bank.
prg_r7 <- -1;

function map_prg_window(d, r7, r6)
{
    local writes = [this, d];
    if (r7 != prg_r7)
        writes.extend([SELECT, MODE_1 | 7, DATA, r7]);
    writes.extend([SELECT, MODE_1 | 6, DATA, r6, SELECT, MODE_1 | 0]);
    cpu_write.acall(writes);
    prg_r7 = r7;
}

function cpu_flash(d, prg_size, unused)
{
    require_prg(prg_size);
    tell_device_unlock_addresses(d);
    local banks = prg_size / 0x2000;
    local bank = 0;
    while (bank < banks) {
        if (bank % 4 == 1) {
            map_prg_window(d, bank, bank + 1);
            local length = bank + 3 == banks ? 0x6000 : 0x4000;
            prg_flash(d, 0xA000, length);
            bank += length / 0x2000;
        } else {
            map_prg_window(d, prg_r7 >= 0 && prg_r7 % 4 == 1 ? prg_r7 : 1, bank);
            prg_flash(d, 0xC000, 0x2000);
            bank += 1;
        }
    }
}

// R1 and R3 for the unlock cycles, R0 and R4-R5 for the 4 KiB starting at
// 1 KiB bank `kib`; PRG mode 1 as the PRG side left it.
function map_chr_for_flash(d, kib)
{
    cpu_write(d, SELECT, MODE_1 | 1, DATA, 0x0A, SELECT, MODE_1 | 3, DATA, 0x15,
              SELECT, MODE_1 | 0, DATA, kib, SELECT, MODE_1 | 4, DATA, kib + 2,
              SELECT, MODE_1 | 5, DATA, kib + 3);
}

function ppu_erase(d, chr_size, unused)
{
    require_chr(chr_size);
    map_chr_for_flash(d, 0);
    erase_chr_chip(d);
}

// Programming runs with A12 inverted (bank select bit 7): R2-R5 are the
// 1 KiB banks at $0000-$0FFF and R0/R1 the 2 KiB banks at $1000-$1FFF. R2 =
// 0x15 puts chip 5555 at PPU $0155 and R3 = 0x0A chip 2AAA at $06AA, which
// leaves $0800-$1FFF to the data: 6 KiB (R4, R5, R0, R1) per bank switch of
// four register writes, where the plain layout allows 4 KiB in two pieces
// for five.
const CHR_PROGRAM_1 = 0x0155;
const CHR_PROGRAM_2 = 0x06AA;
const INVERT = 0x80;

function ppu_flash(d, chr_size, unused)
{
    require_chr(chr_size);
    flash_configure(d, PRG_UNLOCK_1, PRG_UNLOCK_2, CHR_PROGRAM_1, CHR_PROGRAM_2);
    local mode = MODE_1 | INVERT;
    cpu_write(d, SELECT, mode | 2, DATA, 0x15, SELECT, mode | 3, DATA, 0x0A);
    local banks = chr_size / 0x400;
    for (local kib = 0; kib < banks; kib += 6) {
        cpu_write(d, SELECT, mode | 4, DATA, kib, SELECT, mode | 5, DATA, kib + 1,
                  SELECT, mode | 0, DATA, kib + 2, SELECT, mode | 1, DATA, kib + 4);
        local left = banks - kib;
        chr_flash(d, 0x0800, (left < 6 ? left : 6) * 0x400);
    }
}
