// Bandai's Datach Joint ROM System (iNES mapper 157): the games on its
// cartridges (Dragon Ball Z: Gekitou Tenkaichi Budoukai, SD Gundam Wars,
// Battle Rush ...). Written from the public wiki pages on iNES Mapper 157
// and 016.
//
// An LZ93D50: $8008 selects the 16 KiB PRG bank at $8000 (4 bits, 256 KiB);
// $C000 holds the last bank. CHR is 8 KiB of unbanked RAM. Registers decode
// on A15 and A3-A0. The Datach's EEPROMs (the main unit's 24C02, Battle
// Rush's 24C01) and its barcode reader are not read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0],
    ram = []
};

const BOARD = "Bandai Datach";

include("lib/sizes.nut");

// One write per 16 KiB bank; the second-last is read with the fixed last.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local banks = prg_size / 0x4000;
    for (local bank = 0; bank < banks - 1; bank++) {
        cpu_write(d, 0x8008, bank);
        cpu_read(d, 0x8000, bank == banks - 2 ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
