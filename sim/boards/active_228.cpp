// Active Enterprises' board of Action 52 and Cheetahmen II (mapper 228): one
// register at $8000-$FFFF that takes the address of a write and the data's
// two low bits (no bus conflicts are documented, none are modelled):
//
//   A13      mirroring: 0 vertical, 1 horizontal
//   A12-A11  which 512 KiB PRG chip answers
//   A10-A6   the 16 KiB PRG bank in that chip
//   A5       0: 32 KiB (the bank's low bit from CPU A14); 1: the same
//            16 KiB at $8000 and $C000
//   A3-A0    CHR A18-A15 and D1-D0 CHR A14-A13: the 8 KiB CHR bank (512 KiB)
//
// Action 52 has three PRG chips, in sockets 0, 1 and 3; its 1.5 MiB image
// holds them in that order and socket 2 reads as open bus. Other images
// fill the sockets from 0 on. No save RAM; the register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kChip = 512 * kKiB;

class Active228 : public CartBoard {
public:
    explicit Active228(const CartImage& image)
        : CartBoard(image, 0), three_chips_(image.prg.size() == 3 * kChip)
    {
    }

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && three_chips_ && chip() == 2)
            return open_bus(addr);
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override
    {
        address_ = 0;
        data_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        address_ = addr & 0x3FFF;
        data_ = value & 0x03;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = (address_ >> 6) & 0x1F;
        if (!(address_ & 0x20))
            bank = (bank & ~1u) | ((addr >> 14) & 1u);
        uint32_t socket = chip();
        if (three_chips_ && socket == 3)
            socket = 2;
        return socket * kChip + bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (address_ & 0x0Fu) << 2 | data_;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (address_ & 0x2000) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint32_t chip() const { return (address_ >> 11) & 0x03; }

    const bool three_chips_;
    uint16_t address_ = 0;
    uint8_t data_ = 0;
};

std::unique_ptr<Board> make_active228(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Active228>(image);
}

const BoardRegistration kActive228{"active-228", &make_active228, {228}, {4 * kChip, 512 * kKiB}};

}  // namespace

}  // namespace sim
