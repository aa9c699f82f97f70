// The 0353 board (mapper 415), the conversion of the FDS game Roger Rabbit
// sold as Lucky Rabbit: the last 32 KiB fixed at $8000, and an 8 KiB bank at
// $6000 from a data latch at $8000-$FFFF:
//
//   D3-D0   PRG A16-A13 at $6000-$7FFF
//   D4      mirroring: 0 vertical, 1 horizontal
//
// So 128 KiB of PRG; 8 KiB of CHR RAM; no save RAM. No bus conflicts are
// named, none modelled. The latch powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Conversion0353 : public CartBoard {
public:
    explicit Conversion0353(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t, uint8_t value) override { latch_ = value; }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch((latch_ & 0x0Fu) * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t last = static_cast<uint32_t>(prg_size() / 0x8000) - 1;
        return last * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x10) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_conversion_0353(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Conversion0353>(image);
}

const BoardRegistration kConversion0353{"conversion-0353", &make_conversion_0353, {415}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
