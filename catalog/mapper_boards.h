// What an iNES mapper number says about a board without looking at it: the
// board family it stands for, and whether the mapper sets the nametable
// mirroring itself (so that the header's mirroring bit means nothing).
#pragma once

#include <string>

// The board a mapper number stands for, where it stands for one board family
// only, in the catalogue's words ("txrom" for 4); empty for the numbers that
// several families share (23: VRC2 or VRC4) and for those not listed.
std::string boardForMapper(int mapper);

// True for the mappers whose registers switch the mirroring at run time.
bool mapperSwitchesMirroring(int mapper);
