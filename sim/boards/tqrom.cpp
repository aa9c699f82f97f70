// TQROM (mapper 119: Pinbot, High Speed): an MMC3 with 64 KiB of CHR ROM
// and 8 KiB of CHR RAM, which CHR A16 (bit 6 of a 1 KiB bank number) picks
// for that bank. No save RAM. Otherwise the MMC3's (mmc3_registers.h).
//
// Mapper 191 (Sugoro Quest, Du Shen): the same with CHR A17 (bit 7) as the
// pick, 128 KiB of CHR ROM and 2 KiB of CHR RAM (`mmc3-191`).
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

// CHR offsets at and above this mark lie in the CHR RAM.
constexpr uint32_t kRamMark = 0x80000000u;

class Tqrom : public Mmc3Board<CartBoard> {
public:
    Tqrom(const CartImage& image, uint32_t ram_line, size_t ram_bytes)
        : Mmc3Board(image, 0), ram_line_(ram_line), chr_ram_(ram_bytes, 0)
    {
    }

protected:
    size_t prg_bytes() const override { return prg_size(); }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::chr_offset(addr);
        if (offset & ram_line_)
            return kRamMark | (offset & (chr_ram_.size() - 1));
        return offset & (ram_line_ - 1);
    }

    uint8_t chr_fetch(uint32_t offset) override
    {
        if (offset & kRamMark)
            return chr_ram_[offset & (chr_ram_.size() - 1)];
        return Mmc3Board::chr_fetch(offset);
    }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (offset & kRamMark)
            chr_ram_[offset & (chr_ram_.size() - 1)] = value;
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    uint32_t ram_line_;
    std::vector<uint8_t> chr_ram_;
};

std::unique_ptr<Board> make_tqrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Tqrom>(image, 0x10000, 0x2000);
}

std::unique_ptr<Board> make_mmc3_191(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Tqrom>(image, 0x20000, 0x800);
}

const BoardRegistration kTqrom{"tqrom", &make_tqrom, {119}, {2048 * kKiB, 64 * kKiB}};
const BoardRegistration kMmc3191{"mmc3-191", &make_mmc3_191, {191}, {2048 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
