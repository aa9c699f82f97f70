// Sachen's eight-register chip marked "74LS374N", on two boards that wire
// its outputs differently: SA-015/SA-630 (mapper 150) and SA-020A (mapper
// 243).
//
// Two ports, decoded on A15-A14 = 01, A8 = 1 and A0 (mask $C101, so $4100
// and $4101 and their mirrors up to $7FFF):
//   $4100  index: bits 0-2 pick R0-R7
//   $4101  data: bits 0-2 into the register picked
// Both read back: bits 0-2 are the index or the register, D3-D7 are left to
// the bus (the high byte of the address, here).
//
//            SA-015 (150)              SA-020A (243)
//   R2       (not connected)           CHR A13
//   R4       bit 0 CHR A15             bit 0 CHR A14
//   R5       bits 0-1 PRG A15-A16      the same
//   R6       bits 0-1 CHR A13-A14      bits 0-1 CHR A15-A16
//   R7       bits 1-2 mirroring: 1 horizontal, 2 vertical, 3 one screen
//            (page 1), 0 an L shape with one page in the lower right only
// So 128 KiB of PRG in 32 KiB banks on both, and 64 KiB (SA-015) or
// 128 KiB (SA-020A) of CHR in 8 KiB banks. R0, R1 and R3 drive nothing.
//
// A solder pad on SA-015 boards feeds the chip's D2 pin from +5 V instead of
// CPU D2 (board "s74x374-pad"): every index and data write then has bit 2
// set, so only R4-R7 can be reached, and D2 reads back as open bus.
//
// The L-shaped layout is not one of the common nametable layouts; it shows
// here as the lower page on all four screens. No save RAM, no bus conflicts
// (the ports lie below $8000). Registers power on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

enum class Wiring { Sa015, Sa015Pad, Sa020a };

class Sachen74x374 : public CartBoard {
public:
    Sachen74x374(const CartImage& image, Wiring wiring) : CartBoard(image, 0), wiring_(wiring) {}

protected:
    void reset_registers() override
    {
        regs_.fill(0);
        index_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (wiring_ == Wiring::Sa015Pad)
            value |= 0x04;
        if ((addr & 0xC101) == 0x4100)
            index_ = value & 0x07;
        else if ((addr & 0xC101) == 0x4101)
            regs_[index_] = value & 0x07;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        const uint8_t bus_bits = wiring_ == Wiring::Sa015Pad ? 0xFC : 0xF8;
        const uint8_t chip_bits = static_cast<uint8_t>(~bus_bits);
        if ((addr & 0xC101) == 0x4100)
            return static_cast<uint8_t>((open_bus(addr) & bus_bits) | (index_ & chip_bits));
        if ((addr & 0xC101) == 0x4101)
            return static_cast<uint8_t>((open_bus(addr) & bus_bits) | (regs_[index_] & chip_bits));
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (regs_[5] & 0x03) * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        uint32_t bank;
        if (wiring_ == Wiring::Sa020a)
            bank = (regs_[6] & 0x03) << 2 | (regs_[4] & 0x01) << 1 | (regs_[2] & 0x01);
        else
            bank = (regs_[4] & 0x01) << 2 | (regs_[6] & 0x03);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::SingleLower, NametableLayout::Horizontal,
                                                  NametableLayout::Vertical, NametableLayout::SingleUpper};
        return layouts[(regs_[7] >> 1) & 3];
    }

private:
    Wiring wiring_;
    std::array<uint8_t, 8> regs_{};
    uint8_t index_ = 0;
};

std::unique_ptr<Board> make_sa015(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen74x374>(image, Wiring::Sa015);
}

std::unique_ptr<Board> make_sa015_pad(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen74x374>(image, Wiring::Sa015Pad);
}

std::unique_ptr<Board> make_sa020a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen74x374>(image, Wiring::Sa020a);
}

const BoardRegistration kSa015{"s74x374", &make_sa015, {150}, {128 * kKiB, 64 * kKiB}};
const BoardRegistration kSa015Pad{"s74x374-pad", &make_sa015_pad, {}, {128 * kKiB, 64 * kKiB}};
const BoardRegistration kSa020a{"s74x374-sa020a", &make_sa020a, {243}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
