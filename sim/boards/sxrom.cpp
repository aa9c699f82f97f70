// MMC1 boards (mapper 1): SxROM with 8 KiB save RAM, SUROM (512 KiB PRG, the
// 256 KiB half chosen by CHR bank 0 bit 4) and SXROM (512 KiB PRG and 32 KiB
// save RAM, whose 8 KiB bank is CHR bank 0 bits 2-3), and SEROM/SHROM (NES
// 2.0 submapper 5: 32 KiB of PRG wired straight to CPU A14-A0, no save RAM).
// The MMC1 itself is in mmc1_board.h.
#include "board_registry.h"
#include "mmc1_board.h"

namespace sim {

namespace {

std::unique_ptr<Board> make_sxrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc1Board>(image, Mmc1Variant{0x2000, false, false});
}

std::unique_ptr<Board> make_surom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc1Board>(image, Mmc1Variant{0x2000, true, false});
}

std::unique_ptr<Board> make_sxrom32k(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc1Board>(image, Mmc1Variant{0x8000, true, true});
}

std::unique_ptr<Board> make_serom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc1Board>(image, Mmc1Variant{0, false, false, true});
}

// SEROM and SHROM are told apart from the common boards only by NES 2.0's
// submapper 5; SUROM by its PRG, which is more than SxROM's 256 KiB.
bool takes_serom(const CartImage& image) { return image.submapper == 5; }
bool takes_surom(const CartImage& image) { return image.submapper != 5 && image.prg.size() > 0x40000; }

const BoardRegistration kSerom{"serom", &make_serom, {1}, {32 * kKiB, 128 * kKiB}, &takes_serom};
const BoardRegistration kSxrom{"sxrom", &make_sxrom, {1}, {256 * kKiB, 128 * kKiB}};
const BoardRegistration kSurom{"surom", &make_surom, {1}, {512 * kKiB, 128 * kKiB}, &takes_surom};
const BoardRegistration kSxrom32k{"sxrom32k", &make_sxrom32k, {}, {512 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
