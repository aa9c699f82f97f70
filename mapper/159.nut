// Bandai LZ93D50 boards with a 128-byte serial EEPROM (iNES mapper 159): the
// same banking as mapper 16, whose script this is a copy of; boards with the
// FCG-1/2 chips never carry the 24C01, but the script finds that out anyway.
// Written from the public wiki pages on iNES Mapper 159, 016 and the Bandai
// FCG board.
//
// Sixteen registers on A3-A0, in $6000-$7FFF on the FCG-1/2 and in
// $8000-$FFFF on the LZ93D50: 0-7 are 1 KiB CHR banks at PPU $0000-$1C00,
// 8 the 16 KiB PRG bank at $8000 (4 bits); $C000 holds the last bank. Up to
// 256 KiB PRG and CHR, no bus conflicts. The EEPROM's save is not offered.
//
// The header does not say which chip a board has, and each chip ignores
// the other's range, so the second bank switch finds out: bank 0 goes
// through both ranges, bank 1 through the LZ93D50's only; if $8000 changed,
// the registers are there, else bank 1 goes through the FCG's. Only a
// cartridge whose first two banks begin alike leaves it open, and then both
// ranges are written.

// No submapper names a chip here: the dump always finds out.
SUBMAPPERS_NAME_CHIP <- false;

include("lib/fcg.nut");
