// BMC-NTD-03 (mapper 290: the Asder 20-in-1): a write anywhere in
// $8000-$FFFF latches its address (the data bus is not used):
//
//   1PPP PMCC Sp.. .CCC  P: the 32 KiB PRG bank; S: 16 KiB banks, p their
//                        low bit, shown at $8000 and $C000; M: mirroring
//                        (0 vertical); C: the 8 KiB CHR bank (bits 9-8 high,
//                        2-0 low)
//
// Up to 512 KiB of PRG and 256 KiB of CHR. The latch powers on as 0 (the
// documentation does not say).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class BmcNtd03 : public CartBoard {
public:
    explicit BmcNtd03(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank32 = (latch_ >> 11) & 0x0F;
        if (latch_ & 0x80)
            return (bank32 << 1 | ((latch_ >> 6) & 1)) * 0x4000 + (addr & 0x3FFF);
        return bank32 * 0x8000 + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = ((latch_ >> 8) & 3u) << 3 | (latch_ & 7u);
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x400) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_ntd03(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BmcNtd03>(image);
}

const BoardRegistration kBmcNtd03{"bmc-ntd-03", &make_bmc_ntd03, {290}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
