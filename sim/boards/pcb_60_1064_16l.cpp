// The 60-1064-16L board (mapper 538), a cartridge conversion of a disk
// game: 128 KiB of PRG in 8 KiB banks, 8 KiB of CHR RAM, no save RAM.
//
//   $6000-$7FFF  bank v | 1
//   $8000-$9FFF  bank 10 when v is odd and below 8, else v & ~1
//   $A000-$FFFF  banks 13, 14, 15, fixed
//
// v is the low nibble of the last write to $C000-$DFFF (mask $E000). It
// powers on as 0 (the documentation does not say); no bus conflicts are
// documented.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Pcb60106416L : public CartBoard {
public:
    explicit Pcb60106416L(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { value_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE000) == 0xC000)
            value_ = value & 0x0F;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch((value_ | 1u) * 0x2000 + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        static const uint32_t kFixed[] = {13, 14, 15};
        uint32_t bank;
        if (addr < 0xA000)
            bank = ((value_ & 1) && !(value_ & 8)) ? 10 : (value_ & ~1u);
        else
            bank = kFixed[(addr - 0xA000) >> 13];
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t value_ = 0;
};

std::unique_ptr<Board> make_pcb_60_1064_16l(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Pcb60106416L>(image);
}

const BoardRegistration k60106416L{"60-1064-16l", &make_pcb_60_1064_16l, {538}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
