// Mapper 197: an MMC3 clone wired for 512 KiB of CHR, its CHR banks twice
// the MMC3's size (Kasheng's Super Fighter III, Mortal Kombat III Special,
// 1995 Super 2-in-1). Written from the public wiki pages on iNES Mapper 197
// and the MMC3.
//
// PRG as on the MMC3: R6 and R7 ($8000 select, $8001 data) two 8 KiB banks
// per batch, the last two fixed. CHR: PPU A10 reaches the CHR ROM directly
// and the MMC3's bank numbers count 2 KiB, but which registers serve which
// window depends on the MMC3's PA11, which the NES 2.0 submapper names and
// no read tells (the catalogue row, --submapper):
//   0, 3  R0: 4 KiB at $0000; R2, R3: 2 KiB at $1000, $1800
//   1     R1: 4 KiB at $0000; R4, R5: 2 KiB at $1000, $1800
//   2     R0, R1: 2 KiB at $0000 (even), $0800 (odd); R2, R5 at $1000, $1800
// Submapper 3 adds a PRG A17 register at $6000 behind the MMC3's WRAM
// enable: it is enabled and cleared once, leaving A17 to the MMC3. No RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "MMC3 clone (mapper 197)";
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");

// The registers and the 2 KiB banks they take for the 8 KiB from 2 KiB
// bank `first` on (an even number), on the job's submapper's wiring.
function chr_writes(first)
{
    if (SUBMAPPER == 1)
        return [SELECT, 1, DATA, first, SELECT, 4, DATA, first + 2, SELECT, 5, DATA, first + 3];
    if (SUBMAPPER == 2)
        return [SELECT, 0, DATA, first, SELECT, 1, DATA, first + 1, SELECT, 2, DATA, first + 2,
                SELECT, 5, DATA, first + 3];
    return [SELECT, 0, DATA, first, SELECT, 2, DATA, first + 2, SELECT, 3, DATA, first + 3];
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        local writes = [this, d];
        if (bank == 0 && SUBMAPPER == 3)
            writes.extend([0xA001, 0x80, 0x6000, 0]);
        writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local first = 0; first < chr_size / 0x800; first += 4) {
        local writes = [this, d];
        writes.extend(chr_writes(first));
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
