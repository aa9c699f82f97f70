// Konami VRC3 (mapper 73, Salamander): a 16 KiB PRG bank at $8000-$BFFF
// selected by writes to $F000-$FFFF (bits 0-2, 128 KiB), the last bank fixed
// at $C000; 8 KiB of PRG RAM at $6000-$7FFF with no enable; 8 KiB of CHR
// RAM. $8000-$DFFF are the IRQ latch, control and acknowledge registers
// (not modelled). No bus conflicts; mirroring soldered, as the header says.
// The bank register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Vrc3 : public CartBoard {
public:
    explicit Vrc3(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { bank_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xF000)
            bank_ = value & 0x07;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = addr < 0xC000 ? bank_ : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_vrc3(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc3>(image);
}

const BoardRegistration kVrc3{"vrc3", &make_vrc3, {73}, {128 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
