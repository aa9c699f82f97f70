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
const RAM_PROTECT = 0xA001;

const RAM_ON = 0x80;   // enabled, writable
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

SIZE_NAME <- "TxSROM";

include("lib/sizes.nut");

include("lib/sizes.nut");

// R6 and R7 in mode 0 give two banks per batch; the last pair of them is
// read together with the two fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}

// The two 2 KiB registers reach 4 KiB with four writes.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}

// 8 KiB at $6000 (TKSROM), switched off afterwards as games leave it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_PROTECT, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_PROTECT, RAM_OFF);
}
