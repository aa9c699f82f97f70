// Future Media's board (mapper 117: Crayon Shin-Chan, San Guo Zhi 4):
//   $8000, $8001, $8002  8 KiB PRG banks at $8000, $A000, $C000 (8 bits);
//                        $E000-$FFFF the last bank, fixed
//   $A000-$A007          1 KiB CHR banks at PPU $0400 x (address & 7)
//   $A008-$A00F          nothing
//   $C000-$C002, $E000   the IRQ counter and its enable: accepted, ignored
// The page gives the register addresses and nothing of their mirrors, so
// they decode A15-A13 and A3-A0 here ($E00F). Mirroring is soldered (the
// page names no register); no save RAM. Power-on state is not documented:
// every register starts at 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class FutureMedia : public CartBoard {
public:
    explicit FutureMedia(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_.fill(0);
        chr_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned low = addr & 0x0F;
        if ((addr & 0xE000) == 0x8000 && low < 3)
            prg_[low] = value;
        else if ((addr & 0xE000) == 0xA000 && low < 8)
            chr_[low] = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned slot = (addr >> 13) & 3;
        const uint32_t bank = slot < 3 ? prg_[slot] : static_cast<uint32_t>(prg_size() / 0x2000 - 1);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_[(addr >> 10) & 7] * 0x400u + (addr & 0x3FF); }

private:
    std::array<uint8_t, 3> prg_{};
    std::array<uint8_t, 8> chr_{};
};

std::unique_ptr<Board> make_future_media(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<FutureMedia>(image);
}

const BoardRegistration kFutureMedia{"future-media", &make_future_media, {117}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
