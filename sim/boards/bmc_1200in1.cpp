// Address-latch multicarts of mapper 227 (810449-C-A1, N120-72 and others),
// and the Chinese RPG boards (Waixing FW-01, Nanjing, Yancheng) that use the
// same latch with 8 KiB of battery WRAM at $6000 (this model gives the RAM
// to images with the battery bit, always enabled).
//
// Any write to $8000-$FFFF latches its address; the value is not used, so
// there are no bus conflicts:
//   A0 S   1: PRG A14 = CPU A14 (32 KiB), 0: PRG A14 = p
//   A1     mirroring: 0 vertical, 1 horizontal
//   A4-A2  PRG A16-A14 (PPp), the inner 16 KiB bank
//   A6-A5, A8  PRG A18-A17, A19: the outer 128 KiB bank (1 MiB)
//   A7 O   1: NROM (the inner bank at $8000 and, with S, $C000 too);
//          0: UNROM-like, $C000 shows inner bank 0 or, with A9 (L), 7
//   A10 m  PRG A3-A0 from solder pads (submapper 1): not modelled
// CHR is 8 KiB of unbanked RAM; the write protection the multicarts apply
// to it in the NROM modes is not modelled. Power-on: the latch is 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc1200in1 : public CartBoard {
public:
    explicit Bmc1200in1(const CartImage& image) : CartBoard(image, image.battery ? 0x2000 : 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t outer = ((latch_ >> 5) & 0x03) | ((latch_ >> 6) & 0x04);
        const uint32_t inner = (latch_ >> 2) & 0x07;
        uint32_t bank = inner;  // 16 KiB, within the outer 128 KiB
        const bool high = addr & 0x4000;
        if (latch_ & 0x80) {
            if (latch_ & 0x01)
                bank = (inner & 0x06) | (high ? 1u : 0u);
        } else if (high) {
            bank = (latch_ & 0x200) ? 7 : 0;
        } else if (latch_ & 0x01) {
            bank = inner & 0x06;
        }
        return (outer * 8 + bank) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x02) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_1200in1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc1200in1>(image);
}

const BoardRegistration kBmc1200in1{"bmc-1200in1", &make_bmc_1200in1, {227}, {1024 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
