// Tengen RAMBO-1 with TLSROM-like nametables (iNES mapper 158), board
// 800037: Alien Syndrome. The banking is mapper 64's, shared with it through
// lib/rambo1.nut; only the nametables differ, which a dump never sees.
// Written from the public wiki page on the RAMBO-1.
//
//   $8000 bank select  bits 0-3: which of R0-R9, RF the next $8001 write
//                      loads; bit 5 K (1 KiB CHR mode), bit 6 PRG mode,
//                      bit 7 CHR A12 inversion
//   $8001 bank data
// PRG, 8 KiB banks, in mode 0: R6 at $8000, R7 at $A000, RF at $C000; the
// last bank at $E000. CHR with K and inversion clear: R0 and R1 are 2 KiB
// banks at PPU $0000 and $0800 (1 KiB units). Up to 256 KiB PRG and CHR; no
// RAM, no bus conflicts. The registers power up unspecified, so every
// select write sets the modes too.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

include("lib/rambo1.nut");
