// BMC-WS multicarts (mapper 332: Super 40-in-1, Super 500-in-1). Two
// registers at $6000-$7FFF told apart by A0 (mask $E001), and a CHR latch
// at $8000-$FFFF:
//
//   $6000  .H.M BPPp  p, P: PRG A14-A16; B: 0 NROM-256 (PRG A14 = CPU A14),
//                     1 NROM-128 (A14 = p); M: mirroring (0 vertical,
//                     1 horizontal); H: PRG A17 and CHR A16 at once
//   $6001  DDMM .Cdc  c, d: CHR A13, A14 where M says; C: CHR A15; MM:
//                     00 both from the latch, 10 A13 from the latch and A14
//                     from d, 11 both from the register (01, which the
//                     documentation does not give, takes A13 from c and A14
//                     from the latch: each M bit picks one line)
//   $8000  .... ..CC  the latch: CHR A13-A14 where MM gives them to it
//
// Up to 256 KiB PRG and 128 KiB CHR. The DD bits close solder pads that
// some carts have to disable the PRG ROM for their menu's count; the
// modelled board has none. Everything powers on as 0, as documented. No bus
// conflicts are documented, and none are modelled.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class BmcWs : public CartBoard {
public:
    explicit BmcWs(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { prg_ = chr_ = latch_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE001) == 0x6000)
            prg_ = value;
        else if ((addr & 0xE001) == 0x6001)
            chr_ = value;
    }

    void write_register(uint16_t, uint8_t value) override { latch_ = value & 3; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t a14 = (prg_ & 0x08) ? (prg_ & 1) : ((addr >> 14) & 1);
        const uint32_t bank = uint32_t((prg_ >> 6) & 1) << 3 | uint32_t((prg_ >> 1) & 3) << 1 | a14;
        return bank * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t a13 = (chr_ & 0x10) ? (chr_ & 1) : (latch_ & 1);
        const uint32_t a14 = (chr_ & 0x20) ? ((chr_ >> 1) & 1) : ((latch_ >> 1) & 1);
        const uint32_t bank =
            uint32_t((prg_ >> 6) & 1) << 3 | uint32_t((chr_ >> 2) & 1) << 2 | a14 << 1 | a13;
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (prg_ & 0x10) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t prg_ = 0;
    uint8_t chr_ = 0;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_ws(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BmcWs>(image);
}

const BoardRegistration kBmcWs{"bmc-ws", &make_bmc_ws, {332}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
