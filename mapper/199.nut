// Waixing's FS309 (iNES mapper 199): Chengjisihan (Genghis Khan), Fengse
// Huanxiang (Tom Sawyer), Tunshi Tiandi - Sanguo Waizhuan. Written from the
// public wiki pages on iNES Mapper 199 and the MMC3.
//
// An MMC3 clone with eight PRG bank bits (1 MiB): R6 and R7 ($8000 select,
// $8001 data) two 8 KiB banks per batch, the last two fixed. CHR is 8 KiB of
// RAM. The board's 32 KiB of battery RAM shows 12 KiB at $5000-$7FFF by a
// banking its documentation does not give, so no save is offered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0],
    ram = []
};

const BOARD = "Waixing FS309";
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");

// The last pair of switched banks is read with the two fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
