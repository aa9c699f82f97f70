// Constructors of the individual boards, one per board source file. Only the
// board table (board_table.cpp) calls them; everything else goes through
// make_board().
#pragma once

#include <memory>

#include "board.h"

namespace sim {

std::unique_ptr<Board> make_nrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_sxrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_surom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_sxrom32k(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_sxrom_mmc1a(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_uxrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_cnrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_txrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_axrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_colordreams(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_gxrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_flash_nrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_flash_txrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_flash_unrom512(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_flash_uxrom(const CartImage& image, const BoardOptions& options);
std::unique_ptr<Board> make_flash_sxrom(const CartImage& image, const BoardOptions& options);

}  // namespace sim
