// Boards that register themselves. A board file adds itself to the list of
// emulated boards with one static object, so that adding a board touches no
// shared table:
//
//   const BoardRegistration kVrc4{"vrc4", &make_vrc4, {21, 23, 25}};
//
// The mapper numbers are those whose images get this board when --board
// names none; a board that is only ever chosen by name lists none. The
// reach is how much PRG and CHR ROM the board's bank registers address:
//
//   const BoardRegistration kVrc2b{"vrc2b", &make_vrc2b, {23}, {256 * kKiB, 256 * kKiB}};
//
// Where one mapper number stands for several boards, a board may take only
// some of its images (`takes`); such a board is chosen before one that
// takes them all. Rewritable boards are only ever chosen by name and state
// their flash sizes instead of a reach:
//
//   const BoardRegistration kFlashNrom{"flash-nrom", &make_flash_nrom, BoardFlash{0x8000, 0x2000}};
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "sim/board.h"

namespace sim {

using BoardMaker = std::unique_ptr<Board> (*)(const CartImage&, const BoardOptions&);
using BoardTakes = bool (*)(const CartImage&);

// The flash a rewritable board carries, in bytes: images up to these sizes,
// or none at all (erased flash).
struct BoardFlash {
    size_t prg = 0;
    size_t chr = 0;
};

struct RegisteredBoard {
    std::string name;
    BoardMaker make;
    std::vector<int> default_for;
    BoardReach reach;
    BoardTakes takes = nullptr;
    bool rewritable = false;
    BoardFlash flash;
};

struct BoardRegistration {
    BoardRegistration(const char* name, BoardMaker make, std::initializer_list<int> default_for = {},
                      BoardReach reach = {}, BoardTakes takes = nullptr);
    BoardRegistration(const char* name, BoardMaker make, BoardFlash flash);
};

// In name order, so that listings do not depend on link order.
std::vector<RegisteredBoard> registered_boards();

}  // namespace sim
