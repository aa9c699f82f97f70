// TQROM (mapper 119: Pinbot, High Speed): an MMC3 with 64 KiB of CHR ROM
// and 8 KiB of CHR RAM, which CHR A16 (bit 6 of a 1 KiB bank number) picks
// for that bank. No save RAM. Otherwise the MMC3's (mmc3_registers.h).
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

// CHR offsets at and above this mark lie in the CHR RAM.
constexpr uint32_t kRamMark = 0x80000000u;

class Tqrom : public Mmc3Board<CartBoard> {
public:
    explicit Tqrom(const CartImage& image) : Mmc3Board(image, 0), chr_ram_(0x2000, 0) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::chr_offset(addr);
        if (offset & 0x10000)
            return kRamMark | (offset & 0x1FFF);
        return offset & 0xFFFF;
    }

    uint8_t chr_fetch(uint32_t offset) override
    {
        if (offset & kRamMark)
            return chr_ram_[offset & 0x1FFF];
        return Mmc3Board::chr_fetch(offset);
    }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (offset & kRamMark)
            chr_ram_[offset & 0x1FFF] = value;
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    std::vector<uint8_t> chr_ram_;
};

std::unique_ptr<Board> make_tqrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Tqrom>(image);
}

const BoardRegistration kTqrom{"tqrom", &make_tqrom, {119}, {2048 * kKiB, 64 * kKiB}};

}  // namespace

}  // namespace sim
