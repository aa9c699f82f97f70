// TXC "TW" boards (mapper 189): an MMC3 whose PRG banking is replaced by a
// 32 KiB bank register outside the ROM area. CHR banking, CHR inversion and
// mirroring are the MMC3's ($8000-$FFFF as on TxROM); its R6/R7 and PRG mode
// bit reach nothing, and the board has no save RAM.
//
// The PRG register is a 74175 (four bits, 32 KiB banks, up to 512 KiB) behind
// a 74138 that takes /ROMSEL, A14, M2, R/W and one more address line, which
// varies from board to board. Games write it at $4120-style addresses: A14
// and A8 high, A6-A7 and A9-A12 low. This model latches writes to
// $4020-$7FFF with A14 and A8 set; the script writes $4120, which every
// wiring decodes.
//
// Two wirings of the latch's inputs exist: one takes the written value's low
// nibble, the other its high nibble (`txc-tw`, the default, and `txc-tw-hi`).
// Power-on: bank 0, MMC3 as on TxROM. IRQ registers are accepted and ignored.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class TxcTw : public Mmc3Board<CartBoard> {
public:
    TxcTw(const CartImage& image, bool high_nibble) : Mmc3Board(image, 0), high_nibble_(high_nibble) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        bank_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0x4100) == 0x4100)
            bank_ = (high_nibble_ ? value >> 4 : value) & 0x0F;
    }

    uint32_t prg_offset(uint16_t addr) const override { return bank_ * 0x8000u + (addr & 0x7FFF); }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    const bool high_nibble_;
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_txc_tw(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<TxcTw>(image, false);
}

std::unique_ptr<Board> make_txc_tw_hi(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<TxcTw>(image, true);
}

const BoardRegistration kTxcTw{"txc-tw", &make_txc_tw, {189}, {512 * kKiB, 256 * kKiB}};
const BoardRegistration kTxcTwHi{"txc-tw-hi", &make_txc_tw_hi, {}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
