// TxROM (mapper 4): the MMC3 with up to 512 KiB PRG, 256 KiB CHR and 8 KiB
// save RAM at $6000 under the $A001 enable and write-protect bits.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Txrom : public Mmc3Board<CartBoard> {
public:
    explicit Txrom(const CartImage& image) : Mmc3Board(image, 0x2000) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }
};

std::unique_ptr<Board> make_txrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txrom>(image);
}

const BoardRegistration kTxrom{"txrom", &make_txrom, {4}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
