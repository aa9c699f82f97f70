// NES-CPROM (mapper 13, Videomation): 32 KiB of PRG, not banked, and 16 KiB
// of CHR RAM in two 8 KiB chips. PPU $0000-$0FFF always shows the first
// 4 KiB page; a latch anywhere in $8000-$FFFF selects the page at
// $1000-$1FFF (bits 0-1). The latch is a 74HC161 whose writes see the PRG
// ROM on the bus (bus conflicts). Mirroring is vertical, soldered.
#include <vector>

#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Cprom : public DiscreteLatchBoard {
public:
    explicit Cprom(const CartImage& image) : DiscreteLatchBoard(image), chr_ram_(0x4000, 0) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFFu; }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t page = (addr & 0x1000) ? (latch() & 0x03u) : 0;
        return page * 0x1000u + (addr & 0x0FFF);
    }

    // The board's RAM is 16 KiB whatever the image says.
    uint8_t chr_fetch(uint32_t offset) override { return chr_ram_[offset % chr_ram_.size()]; }
    void chr_store(uint32_t offset, uint8_t value) override { chr_ram_[offset % chr_ram_.size()] = value; }
    NametableLayout nametable_layout() const override { return NametableLayout::Vertical; }

private:
    std::vector<uint8_t> chr_ram_;
};

std::unique_ptr<Board> make_cprom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cprom>(image);
}

const BoardRegistration kCprom{"cprom", &make_cprom, {13}, {32 * kKiB, 0 * kKiB}};

}  // namespace

}  // namespace sim
