// The FDS conversions of iNES mapper 42: Ai Senshi Nicol, Mario Baby (Bio
// Miracle Bokutte Upa). Written from the public wiki page on iNES Mapper 042.
//
// Registers in $8000-$FFFF decoded with the mask $E003: $8000 the 8 KiB CHR
// ROM bank, $E000 the 8 KiB PRG bank at $6000 (four bits each: 128 KiB),
// $E001 mirroring, $E002 an IRQ counter. $8000-$FFFF shows the last 32 KiB
// of PRG. No RAM. The page leaves bus conflicts open, so each value goes to
// a register address (A1-A0 clear) whose ROM byte has all of its bits: the
// fixed last 32 KiB are looked at once and serve every write.
//
// Submapper 2 (Green Beret, 160 KiB) is another board and is not covered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = [],
    submapper = [0, 1]
};

const BOARD = "FDS conversion (mapper 42)";
const CHR_BANK = 0x8000;
const PRG_BANK = 0xE000;

include("lib/sizes.nut");
include("lib/hex.nut");

// Bytes of the fixed ROM at register addresses, by register: seen[register]
// maps a byte to the first address holding it.
seen <- {};
next <- {};

function spot_for(d, register, value)
{
    if (!(register in seen)) {
        seen[register] <- array(256, null);
        next[register] <- register;
    }
    local at = seen[register];
    local end = register + 0x2000;
    while (true) {
        for (local byte = 0xFF; byte >= value; byte--)
            if ((byte & value) == value && at[byte] != null)
                return at[byte];
        if (next[register] >= end)
            return null;
        local bytes = cpu_peek(d, next[register], 0x200);
        for (local i = 0; i < 0x200; i += 4)
            if (at[bytes[i]] == null)
                at[bytes[i]] = next[register] + i;
        next[register] += 0x200;
    }
}

function write_register(d, register, value, what)
{
    local at = spot_for(d, register, value);
    if (at == null)
        throw BOARD + " " + what + ": no register address at " + hex(register >> 8) + "00 and up has a ROM byte with every bit of " + hex(value) + " set";
    cpu_write(d, at, value);
}

// Every bank below the last 32 KiB through $6000, then the fixed 32 KiB.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x10000, 0x20000]);
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 4; bank++) {
        write_register(d, PRG_BANK, bank, "PRG bank " + bank);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        write_register(d, CHR_BANK, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
