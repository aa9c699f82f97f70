// "Golden Game" multicarts (mapper 235): four 74-series chips latch the
// address of a write to $8000-$FFFF, all bits cleared at reset:
//
//   A13      mirroring: 0 horizontal, 1 vertical
//   A12      with A11 set: which 16 KiB half of the 32 KiB page
//   A11      0: 32 KiB at $8000; 1: the 16 KiB half A12 at $8000 and $C000
//   A10      1: one screen
//   A9-A8    which of four 1 MiB ROM sockets answers
//   A4-A0    the 32 KiB page in that socket
//
// The 2 MiB cartridges fill sockets 0 and 2 (the second MiB of the image
// is socket 2); sockets left empty read as open bus. A 1 MiB image is
// socket 0, a 4 MiB one all four in order. CHR is 8 KiB of RAM; no save RAM.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kSocket = 1024 * kKiB;

class GoldenGame235 : public CartBoard {
public:
    explicit GoldenGame235(const CartImage& image)
        : CartBoard(image, 0), sockets_(static_cast<uint32_t>(image.prg.size() / kSocket))
    {
    }

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && !image_part().has_value())
            return open_bus(addr);
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr & 0x7FFF; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t offset = (latch_ & 0x1Fu) * 0x8000u;
        if (latch_ & 0x0800)
            offset += ((latch_ >> 12) & 1u) * 0x4000u + (addr & 0x3FFF);
        else
            offset += addr & 0x7FFF;
        return image_part().value_or(0) * kSocket + offset;
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        if (latch_ & 0x0400)
            return NametableLayout::SingleLower;
        return (latch_ & 0x2000) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    // Which MiB of the image the selected socket holds, or nothing for an
    // empty socket.
    std::optional<uint32_t> image_part() const
    {
        const uint32_t socket = (latch_ >> 8) & 0x03;
        if (sockets_ == 2) {
            if (socket == 0)
                return 0;
            if (socket == 2)
                return 1;
            return std::nullopt;
        }
        if (sockets_ <= 1)
            return socket == 0 ? std::optional<uint32_t>(0) : std::nullopt;
        return socket < sockets_ ? std::optional<uint32_t>(socket) : std::nullopt;
    }

    const uint32_t sockets_;
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_golden_game235(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<GoldenGame235>(image);
}

const BoardRegistration kGoldenGame235{"golden-game-235", &make_golden_game235, {235}, {4 * kSocket, 0}};

}  // namespace

}  // namespace sim
