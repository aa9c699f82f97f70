// FDS-to-cartridge conversions (iNES mapper 108, four boards by NES 2.0
// submapper): Bubble Bobble (LH31, DH-08 and UNL-BB), Falsion, Meikyuu Jiin
// Dababa, Pro Wrestling. Written from the public wiki page on iNES Mapper
// 108.
//
// $8000-$FFFF shows the last 32 KiB of PRG on every board; one register
// switches the 8 KiB PRG bank at $6000 (submappers 1-3) and the 8 KiB CHR
// ROM bank (2, 4). It answers at $F000-$FFFF on submapper 1, $E000 up on 2,
// and $8000 up on 3 and 4, so writes at $F000-$FFFF reach it on all four
// and the script needs no submapper. The documentation says nothing of bus
// conflicts, so every value goes where the ROM holds it or 0xFF (see 3.nut);
// the ROM there is the fixed last 32 KiB. PRG: the banks before the fixed
// 32 KiB through $6000, then the fixed 32 KiB. CHR RAM, or 8 KiB banks.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "FDS conversion (mapper 108)";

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

// ---- finding where to write the latch ----------------------------------

const PIECE = 0x200;  // looked at per cpu_peek: one sector of the device's window

// One stretch of the PRG ROM under the latch, learnt a piece at a time and
// only as far as a search needs: at[b] is the first address seen holding
// byte b.
class RomUnderLatch
{
    constructor(first, limit)
    {
        next = first;
        end = limit;
        at = array(256, null);
    }

    // An address whose byte has every bit of `value` set, where writing
    // `value` leaves exactly `value` in the latch; null when the stretch has
    // none.
    function spot_for(d, value)
    {
        while (true) {
            local found = seen(value);
            if (found != null || next >= end)
                return found;
            local bytes = cpu_peek(d, next, PIECE);
            foreach (i, byte in bytes)
                if (at[byte] == null)
                    at[byte] = next + i;
            next += PIECE;
        }
    }

    // The value itself first, as in a game's table of bank numbers, then
    // the bytes with more bits set, 0xFF first.
    function seen(value)
    {
        if (at[value] != null)
            return at[value];
        for (local byte = 0xFF; byte > value; byte--)
            if ((byte & value) == value && at[byte] != null)
                return at[byte];
        return null;
    }

    next = 0;
    end = 0;
    at = null;
}

function hex(value)
{
    local digits = "0123456789ABCDEF";
    return "0x" + digits[(value >> 4) & 0x0F].tochar() + digits[value & 0x0F].tochar();
}

// The part of the fixed 32 KiB where every board's register answers.
rom_under_latch <- RomUnderLatch(0xF000, 0x10000);

function latch(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the ROM at $F000-$FFFF has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    cpu_write(d, at, value);
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x2000 - 4; bank++) {
        latch(d, bank, "PRG bank " + bank);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
