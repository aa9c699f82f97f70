// Konami VRC3 (iNES mapper 73): Salamander. Written from the public wiki
// page on the VRC3.
//
// A write to $F000-$FFFF selects the 16 KiB PRG bank at $8000-$BFFF (three
// bits, 128 KiB); $C000-$FFFF holds the last bank. $8000-$DFFF are the IRQ
// registers, left alone. CHR is 8 KiB of RAM. 8 KiB of PRG RAM at $6000,
// always enabled. No bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "VRC3";
const BANK_SELECT = 0xF000;

include("lib/sizes.nut");

// The second-last bank, switched in at $8000, sits right before the fixed
// last one: the two are read in one 32 KiB piece.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local banks = prg_size / 0x4000;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(d, BANK_SELECT, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, BANK_SELECT, banks - 2);
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
