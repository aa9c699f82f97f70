// CNROM with CHR chip selects (iNES mapper 185): B-Wings, Bird Week, Mighty
// Bomb Jack (J), Sansuu 1-3 Nen, Othello (J), Seicross (J), Spy vs Spy (J).
// Written from the public wiki pages on CNROM (its mapper 185 section) and
// on bus conflicts.
//
// 16 or 32 KiB of PRG, unbanked, and 8 KiB of CHR ROM whose pins 26-27 are
// chip selects: the latch in $8000-$FFFF enables the CHR only with the one
// value of bits 0-1 the ROM was made for; any other leaves the pattern
// tables open bus. NES 2.0 submappers 4-7 name the value (0-3). Without one
// (submapper 0, every iNES 1.0 image) the script tries the four values,
// looking at the first 1 KiB of CHR after each with ppu_peek: the one value
// whose bytes differ from those of the other three, which must agree with
// each other (open bus), is taken; anything else stops the dump rather than
// store open bus as CHR.
//
// Bits 4-5 of the latch drive the security diodes that some boards carry to
// CHR A10 and A12. They are written 0 for the CHR read, and the 8 KiB are
// looked at a second time with both set: a board whose diodes the device
// does not overpower shows two different images, and the dump stops, since
// no read tells which one is right.
//
// The latch has bus conflicts; nothing switches the PRG, so the ROM under
// the writes is looked at once (see 3.nut).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0x2000],
    ram = []
};

const BOARD = "CNROM with CHR chip selects (mapper 185)";
const PROBE = 0x400;  // CHR bytes looked at per candidate value
const DIODES = 0x30;

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

// The latch is written over all of the PRG, which no write switches.
LATCH_ROM_FIRST <- 0x8000;
LATCH_EFFECT <- "latch another value";
include("lib/fixed_bank_latch.nut");

function same(a, b)
{
    foreach (i, byte in a)
        if (byte != b[i])
            return false;
    return true;
}

// The latch value (0-3) that enables the CHR ROM: the submapper's, or the
// one candidate that stands out from three that agree.
function chip_select(d)
{
    if (SUBMAPPER >= 4 && SUBMAPPER <= 7)
        return SUBMAPPER - 4;
    local seen = [];
    for (local value = 0; value < 4; value++) {
        latch(d, value, "chip-select value " + value);
        seen.push(ppu_peek(d, 0x0000, PROBE));
    }
    for (local value = 0; value < 4; value++) {
        local others = [];
        foreach (i, bytes in seen)
            if (i != value)
                others.push(bytes);
        if (same(others[0], others[1]) && same(others[0], others[2]) && !same(others[0], seen[value]))
            return value;
    }
    throw BOARD + ": no chip-select value shows CHR bytes that differ from those of the other three, " +
        "so which one enables the CHR ROM is unknown; give it as the submapper (--submapper 4 to 7 " +
        "for the values 0 to 3)";
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    local value = chip_select(d);
    latch(d, DIODES | value, "the security diode bits");
    local with_diodes_high = ppu_peek(d, 0x0000, chr_size);
    latch(d, value, "chip-select value " + value);
    if (!same(ppu_peek(d, 0x0000, chr_size), with_diodes_high))
        throw BOARD + ": the CHR reads differently with latch bits 4-5 set and clear, so the board's " +
            "security diodes win over the device and no read tells which image is right";
    ppu_read(d, 0x0000, chr_size);
}
