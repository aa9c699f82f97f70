// VRC4 boards of iNES mapper 21: VRC4a (register numbers on A1, A2) and
// VRC4c (on A6, A7), 8 KiB PRG RAM, battery-backed on some. Written from the
// public wiki pages on the VRC2 and VRC4 and on iNES Mappers 021-025.
//
// One write reaches both wirings: the register number's bit 0 is put on A1
// and A6 together, bit 1 on A2 and A7, so $x042 is register 1 on either
// board. Neither wiring looks at the other's lines, so the extra line set
// in an address changes nothing.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = [0x2000]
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

const BOARD = "VRC4 (mapper 21)";
const LINE_0 = 0x42;  // register number bit 0: A1 (VRC4a), A6 (VRC4c)
const LINE_1 = 0x84;  // bit 1: A2 (VRC4a), A7 (VRC4c)
// CHR bank numbers have 9 bits: 512 KiB.
const MAX_CHR = 0x80000;
const CHR_STEP = 1;  // register value per 1 KiB bank

function require_size(what, size, allowed)
{
    foreach (ok in allowed)
        if (size == ok)
            return;
    local text = "";
    foreach (ok in allowed)
        text += (text == "" ? "" : ", ") + (ok / 1024) + " KiB";
    throw BOARD + " " + what + " is " + text + "; " + size + " bytes was asked for";
}

// Sizes from `smallest` up to `largest`, doubling.
function sizes(smallest, largest)
{
    local list = [];
    for (local size = smallest; size <= largest; size *= 2)
        list.push(size);
    return list;
}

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

// VRC4 swap mode off, so that the $8000 register's bank is at $8000 and the
// second-last bank is fixed at $C000; PRG RAM off. On a VRC2 the same write
// selects vertical mirroring, which a dump does not care about.
CONTROL <- register(0x9000, 2);
const RAM_ON = 0x01;
const RAM_OFF = 0x00;

const PRG_0 = 0x8000;
const PRG_1 = 0xA000;

// Two 8 KiB banks per 16 KiB read through the two switchable windows; the
// last two banks are read where they are fixed, $C000-$FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local banks = prg_size / 0x2000;
    local pairs = [CONTROL, RAM_OFF];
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

// 8 KiB at $6000. The VRC4 answers there only while the enable bit is set,
// so it is set for the job and cleared afterwards, as games leave it; on a
// VRC2 board with battery RAM (always on) the same writes only set the
// mirroring.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, CONTROL, RAM_OFF);
}
