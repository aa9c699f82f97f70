// VRC2a boards of iNES mapper 22 (register numbers on A1, A0): no PRG RAM,
// only a one-bit latch at $6000 that a dump leaves alone. Written from the
// public wiki pages on the VRC2 and VRC4 and on iNES Mapper 022.
//
// The board leaves the chip's CHR A10 output unconnected, so the chip's
// bank number is twice the 1 KiB bank the ROM shows: the script writes
// twice the bank it wants, and 8 bits of register reach 128 KiB.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

// Besides those two lines the chips decode A15-A12 only. Registers, by
// register number 0-3 (the two lines) within each 4 KiB page:
//   $8000   8 KiB PRG bank at $8000 (at $C000 in VRC4 swap mode)
//   $9000   numbers 0-1 mirroring; numbers 2-3 on VRC4: bit 0 PRG RAM
//           enable, bit 1 swap mode. The VRC2 takes every $9000 write as
//           mirroring.
//   $A000   8 KiB PRG bank at $A000
//   $B000-$E000  1 KiB CHR banks, two per page: number 0 the low 4 bits of
//           the first bank, 1 its high bits, 2 and 3 the second bank's
//   $F000   VRC4 IRQ counter (left alone)
// Outside swap mode $C000 holds the second-last PRG bank and $E000 the last.
// No bus conflicts.

const BOARD = "VRC2a (mapper 22)";
const LINE_0 = 0x02;  // register number bit 0: A1
const LINE_1 = 0x01;  // bit 1: A0
const MAX_CHR = 0x20000;
const CHR_STEP = 2;  // register value per 1 KiB bank

include("lib/sizes.nut");

// The address of register `number` (0-3) in the page at `page`.
function register(page, number)
{
    return page | ((number & 1) ? LINE_0 : 0) | ((number & 2) ? LINE_1 : 0);
}

// Sends (address, value) pairs, ten per device batch.
function send(d, pairs)
{
    for (local at = 0; at < pairs.len(); at += 20) {
        local args = [this, d];
        args.extend(pairs.slice(at, at + 20 < pairs.len() ? at + 20 : pairs.len()));
        cpu_write.acall(args);
    }
}

const PRG_0 = 0x8000;
const PRG_1 = 0xA000;

// Two 8 KiB banks per 16 KiB read through the two switchable windows; the
// last two banks are read where they are fixed, $C000-$FFFF (the VRC2 has
// no swap mode).
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local banks = prg_size / 0x2000;
    local pairs = [];
    for (local bank = 0; bank < banks - 2; bank += 2) {
        pairs.extend([PRG_0, bank, PRG_1, bank + 1]);
        send(d, pairs);
        pairs = [];
        cpu_read(d, 0x8000, 0x4000);
    }
    if (pairs.len() > 0)
        send(d, pairs);
    cpu_read(d, 0xC000, 0x4000);
}

// As many 1 KiB banks per read as ten writes set, from register 0 on: a
// bank costs its low part, and its high part only when that register's
// changes (the first window of a job writes them all). So a batch is never
// sent half full: five banks at first, up to eight once the high parts stay.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, MAX_CHR));
    local banks = chr_size / 0x400;
    local high_parts = array(8, null);
    for (local first = 0; first < banks;) {
        local pairs = [];
        local count = 0;
        while (count < 8 && first + count < banks) {
            local value = (first + count) * CHR_STEP;
            local high_changes = high_parts[count] != value >> 4;
            if (pairs.len() / 2 + (high_changes ? 2 : 1) > 10)
                break;
            local page = 0xB000 + (count >> 1) * 0x1000;
            local number = (count & 1) * 2;
            pairs.extend([register(page, number), value & 0x0F]);
            if (high_changes) {
                pairs.extend([register(page, number + 1), value >> 4]);
                high_parts[count] = value >> 4;
            }
            count++;
        }
        send(d, pairs);
        ppu_read(d, 0x0000, count * 0x400);
        first += count;
    }
}
