// TxSROM: TKSROM and TLSROM (iNES mapper 118), Armadillo, Pro Sport Hockey.
// Written from the public wiki pages on iNES Mapper 118 and the MMC3.
//
// An MMC3 board whose CHR A17 line picks the nametable page, which changes
// nothing for a dump: the banking is the MMC3's.
//   $8000 bank select  bits 0-2: which of R0-R7 the next $8001 write loads;
//                      bit 6: PRG mode; bit 7: CHR A12 inversion
//   $8001 bank data    $A001 PRG RAM: bit 7 chip enable, bit 6 deny writes
// PRG, 8 KiB banks; mode 0: R6 at $8000, R7 at $A000, the second-last bank
// at $C000, the last at $E000. CHR without inversion: R0 and R1 are 2 KiB
// banks at $0000 and $0800 in 1 KiB units. Up to 512 KiB PRG and 256 KiB
// CHR (Nintendo's boards: 128 KiB). TKSROM has 8 KiB of battery RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const SELECT = 0x8000;
const DATA = 0x8001;
const RAM_CONTROL = 0xA001;

const RAM_ON = 0x80;   // enabled, writable
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

SIZE_NAME <- "TxSROM";

include("lib/sizes.nut");
include("lib/mmc3_prg.nut");
include("lib/mmc3_chr.nut");
include("lib/switched_ram.nut");

