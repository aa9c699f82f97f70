// MMC1A boards (iNES mapper 155): SKROM and SJROM games that write PRG
// bank values with bit 4 set and still expect their save RAM to answer.
//
// Written from the public wiki pages on iNES Mapper 155 and MMC1.
//
// Same banking as mapper 1 (lib/mmc1.nut describes it). The MMC1A has no
// RAM disable bit: bit 4 of the PRG bank register ($E000) leaves the RAM
// alone, and while it is set, bit 3 goes straight to PRG A17, past the fixed
// bank logic. So the dumps below keep bit 4 clear, and a RAM job cannot
// switch the RAM off afterwards; on these boards it is always on.
//
// The CHR-line reuses of the other SxROM boards (outer PRG bank, RAM enable
// and RAM bank on SUROM, SNROM, SOROM, SXROM) are handled as on mapper 1, so a
// mapper 155 image on such a board still dumps; writing both CHR registers
// alike keeps all of them right in either CHR mode.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = [0x2000, 0x4000, 0x8000]
};


// Whether setting RAM_DISABLE turns the RAM off on this board's MMC1.
RAM_CAN_BE_DISABLED <- false;

const BOARD = "MMC1A";

include("lib/mmc1.nut");
