// The FDS conversions of mapper 42 (Ai Senshi Nicol, Mario Baby): registers
// in $8000-$FFFF decoded with the mask $E003, no bus conflicts modelled (the
// documentation leaves them open):
//
//   $8000  the 8 KiB CHR ROM bank (four bits; ignored with CHR RAM)
//   $E000  the 8 KiB PRG bank at $6000 (four bits)
//   $E001  mirroring, $E002 the IRQ counter (neither modelled: the page's
//          two accounts of the mirroring bit disagree)
//
// $8000-$FFFF shows the last 32 KiB of PRG. Both banks power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class FdsConversion42 : public CartBoard {
public:
    explicit FdsConversion42(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_ = 0;
        chr_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xE003) {
        case 0x8000:
            chr_ = value & 0x0F;
            break;
        case 0xE000:
            prg_ = value & 0x0F;
            break;
        default:
            break;
        }
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(prg_ * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return static_cast<uint32_t>(prg_size() - 0x8000) + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_ * 0x2000u + (addr & 0x1FFF); }

private:
    uint8_t prg_ = 0;
    uint8_t chr_ = 0;
};

std::unique_ptr<Board> make_fds_conversion_42(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<FdsConversion42>(image);
}

const BoardRegistration kFdsConversion42{"fds-conversion-42", &make_fds_conversion_42, {42},
                                         {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
