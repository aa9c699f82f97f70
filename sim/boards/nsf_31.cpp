// Mapper 31: the NSF subset of the music compilations. Eight 4 KiB PRG
// windows at $8000-$FFFF, each its own 8-bit register at $5000-$5FFF
// (A2-A0 the window; $5FF8-$5FFF as NSFs write them), 1 MiB at most. No bus
// conflicts (the registers lie below the ROM). CHR is 8 KiB, RAM or ROM,
// not banked; mirroring is soldered. At power-on $5FFF holds $FF, so the
// last bank is at $F000; the others power on as 0.
#include "board_registry.h"
#include "cart_board.h"

#include <array>

namespace sim {

namespace {

class Nsf31 : public CartBoard {
public:
    explicit Nsf31(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        banks_.fill(0);
        banks_[7] = 0xFF;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == 0x5000)
            banks_[addr & 7] = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return banks_[(addr >> 12) & 7] * 0x1000u + (addr & 0x0FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    std::array<uint8_t, 8> banks_{};
};

std::unique_ptr<Board> make_nsf_31(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nsf31>(image);
}

const BoardRegistration kNsf31{"nsf-31", &make_nsf_31, {31}, {1024 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
