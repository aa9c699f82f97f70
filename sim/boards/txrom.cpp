// TxROM (mapper 4): the MMC3 with up to 512 KiB PRG, 256 KiB CHR and 8 KiB
// save RAM at $6000 under the $A001 enable and write-protect bits.
#include "board_makers.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Txrom : public Mmc3Board<CartBoard> {
public:
    explicit Txrom(const CartImage& image) : Mmc3Board(image, 0x2000) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }
};

}  // namespace

std::unique_ptr<Board> make_txrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txrom>(image);
}

}  // namespace sim
