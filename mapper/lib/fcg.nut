// Bandai's FCG-1/2 and LZ93D50 banking and dump, shared by mappers 16 and
// 159. A board whose submappers name no chip sets SUBMAPPERS_NAME_CHIP <-
// false before the include.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Bandai FCG";

include("lib/sizes.nut");

// Where the registers answer: [0x8000], [0x6000] or both. Found by the PRG
// dump and kept for the CHR dump of the same job.
register_bases <- null;

if (!("SUBMAPPERS_NAME_CHIP" in getroottable()))
    SUBMAPPERS_NAME_CHIP <- true;

// The range of the chip the job's submapper names, or null.
function named_registers()
{
    if (!SUBMAPPERS_NAME_CHIP)
        return null;
    if (SUBMAPPER == 4)
        return [0x6000];
    if (SUBMAPPER == 5)
        return [0x8000];
    return null;
}

function differ(a, b)
{
    foreach (i, byte in a)
        if (byte != b[i])
            return true;
    return false;
}

// With bank 0 selected through both ranges, selects bank 1 and says where
// the registers answer.
function find_registers(d)
{
    local bank_zero = cpu_peek(d, 0x8000, 512);
    cpu_write(d, 0x8008, 1);
    if (differ(bank_zero, cpu_peek(d, 0x8000, 512)))
        return [0x8000];
    cpu_write(d, 0x6008, 1);
    if (differ(bank_zero, cpu_peek(d, 0x8000, 512)))
        return [0x6000];
    return [0x8000, 0x6000];
}

function writes_to(register, value)
{
    local pairs = [];
    foreach (at in register_bases)
        pairs.extend([at + register, value]);
    return pairs;
}

// One write per 16 KiB bank; the second-last is read together with the
// fixed last bank.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local banks = prg_size / 0x4000;
    local named = named_registers();
    register_bases = named != null ? named : [0x8000, 0x6000];
    for (local bank = 0; bank < banks - 1; bank++) {
        if (bank == 1 && named == null) {
            register_bases = find_registers(d);
        } else {
            local writes = [this, d];
            writes.extend(writes_to(8, bank));
            cpu_write.acall(writes);
        }
        cpu_read(d, 0x8000, bank == banks - 2 ? 0x8000 : 0x4000);
    }
    // 32 KiB: bank 1 is the fixed one; the CHR dump still needs to know.
    if (banks == 2 && named == null)
        register_bases = find_registers(d);
}

// Eight 1 KiB registers: 8 KiB per batch (both ranges: 4 KiB per batch).
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    if (register_bases == null) {
        local named = named_registers();
        register_bases = named != null ? named : [0x8000, 0x6000];
    }
    local per_batch = register_bases.len() == 1 ? 8 : 4;
    for (local kib = 0; kib < chr_size / 0x400; kib += per_batch) {
        local writes = [this, d];
        for (local i = 0; i < per_batch; i++)
            writes.extend(writes_to(i, kib + i));
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, per_batch * 0x400);
    }
}
