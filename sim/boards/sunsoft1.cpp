// Sunsoft-1 (mapper 184): 16 or 32 KiB of PRG, unbanked, and one register
// written anywhere in $6000-$7FFF (so there is no save RAM) that picks two
// 4 KiB CHR banks:
//
//   .HHH .LLL   LLL: the bank at PPU $0000; HHH: the bank at $1000, whose
//               top bit the hardware always sets (banks 4-7)
//
// 32 KiB of CHR at most. Below $8000 the PRG ROM stays off the bus: no bus
// conflicts. Mirroring is soldered. The register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Sunsoft1 : public CartBoard {
public:
    explicit Sunsoft1(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { reg_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x6000)
            reg_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (addr & 0x1000) ? ((reg_ >> 4) & 0x07) | 0x04 : reg_ & 0x07;
        return bank * 0x1000u + (addr & 0x0FFF);
    }

private:
    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_sunsoft1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sunsoft1>(image);
}

const BoardRegistration kSunsoft1{"sunsoft1", &make_sunsoft1, {184}, {32 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
