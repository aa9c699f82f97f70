// NINA-03 and NINA-06 (mapper 79), and the larger multicart built on the same
// register for NINA-06 games (mapper 113).
//
// One write-only register, decoded on A15-A13 = 010 and A8 = 1: every page of
// $4100-$5FFF whose number is odd ($4100, $4300 ... $5F00) holds it, the even
// pages ($4200, $4400 ...) and all of $6000-$7FFF do not.
//
//   NINA-03/06   .... PCCC   P: 32 KiB PRG bank, CCC: 8 KiB CHR bank; four
//                            bits of state, 64 KiB PRG and 64 KiB CHR at most
//   multicart    MCPP PCCC   PPP: 32 KiB PRG bank (256 KiB); C and CCC: the
//                            8 KiB CHR bank, bit 6 its high bit (128 KiB);
//                            M: mirroring, 0 horizontal, 1 vertical
//
// The register sits below $8000, so the PRG ROM never drives the bus while it
// is written: no bus conflicts. NINA boards have their mirroring soldered, as
// the header says. No save RAM. The register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Nina006 : public CartBoard {
public:
    Nina006(const CartImage& image, bool multicart) : CartBoard(image, 0), multicart_(multicart) {}

protected:
    void reset_registers() override { reg_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) == 0x4100)
            reg_ = multicart_ ? value : value & 0x0F;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = (reg_ >> 3) & (multicart_ ? 0x07 : 0x01);
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (reg_ & 0x07) | (multicart_ ? (reg_ >> 3) & 0x08 : 0);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        if (!multicart_)
            return header_layout();
        return (reg_ & 0x80) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    bool multicart_;
    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_nina006(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nina006>(image, false);
}

std::unique_ptr<Board> make_nina006_multicart(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nina006>(image, true);
}

const BoardRegistration kNina006{"nina006", &make_nina006, {79}, {64 * kKiB, 64 * kKiB}};
const BoardRegistration kNina006Multicart{
    "nina006-multicart", &make_nina006_multicart, {113}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
