// Tunshi Tiandi - Sanguo Waizhuan, Hong Kong release (iNES mapper 198).
// Written from the public wiki pages on iNES Mapper 198 and the MMC3.
//
// An MMC3 clone over two PRG chips: 512 KiB for the 8 KiB banks $00-$3F and
// 128 KiB for $40-$4F, 640 KiB in image order, the MMC3's fixed last two
// banks being $4E and $4F. R6/R7 ($8000 select, $8001 data) two 8 KiB banks
// per batch; CHR is 8 KiB of RAM. 8 KiB of battery RAM at $6000, enabled
// through $A001 as on the MMC3 (the 4 KiB without battery at $5000 is not
// saved).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0xA0000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "Tunshi Tiandi board (mapper 198)";
const SELECT = 0x8000;
const DATA = 0x8001;
const RAM_PROTECT = 0xA001;
const RAM_ON = 0x80;   // enabled, writable
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

include("lib/sizes.nut");

// Bank numbers are image order: $00-$3F the first chip, $40-$4D the second;
// the last switched pair is read with the two fixed banks.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0xA0000]);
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

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_PROTECT, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_PROTECT, RAM_OFF);
}
