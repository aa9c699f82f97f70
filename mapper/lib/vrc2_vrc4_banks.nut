// The VRC2 and VRC4 banking and ROM dumps, shared by the boards of mappers
// 21, 22, 23 and 25 (lib/vrc2_vrc4.nut adds the save RAM job). Each board's
// script gives BOARD, SIZES, the address lines that carry the register
// number (LINE_0, LINE_1), the largest CHR ROM (MAX_CHR) and the register
// value of one 1 KiB CHR bank (CHR_STEP). A board with a
// VRC2 only (mapper 22) sets VRC2_ONLY <- true: it has neither the VRC4's
// swap mode nor PRG RAM, so $9000 is left alone; it includes this file
// instead of lib/vrc2_vrc4.nut.

include("lib/sizes.nut");

if (!("VRC2_ONLY" in getroottable()))
    VRC2_ONLY <- false;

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
// selects vertical mirroring, which a dump does not care about. Slots, not
// constants: lib/vrc2_vrc4.nut is compiled before this file runs.
CONTROL <- register(0x9000, 2);
RAM_ON <- 0x01;
RAM_OFF <- 0x00;

const PRG_0 = 0x8000;
const PRG_1 = 0xA000;

// Two 8 KiB banks per 16 KiB read through the two switchable windows; the
// last two banks are read where they are fixed, $C000-$FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local banks = prg_size / 0x2000;
    local pairs = VRC2_ONLY ? [] : [CONTROL, RAM_OFF];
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
