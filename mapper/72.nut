// Jaleco JF-17 (iNES mapper 72): Pinball Quest, Moero!! Pro Tennis, Moero!!
// Juudou Warriors. Written from the public wiki pages on iNES Mapper 072 and
// on bus conflicts.
//
// 16 KiB PRG bank at $8000 (three bits, 128 KiB), the last bank fixed at
// $C000; one 8 KiB CHR bank (four bits, 128 KiB). The banks load on the
// rising edge of latch bits 7 and 6 (lib/jaleco_jf17.nut). Mirroring is
// soldered; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Jaleco JF-17";
PRG_LARGEST <- 0x20000;
FIXED_LOW <- false;

include("lib/jaleco_jf17.nut");
