// MRCM's MMC3 boards (mapper 196), whose MMC3 clone takes CPU A1 (`mrcm-a1`,
// submapper 1, the default) or CPU A2 (`mrcm-a2`, submapper 2) on its A0
// input, as a copy protection: $8000 and $8002 are the bank select and the
// bank data on the first, $8000 and $8004 on the second. Otherwise the
// MMC3's (mmc3_registers.h); no save RAM. The variant with mapper 189-style
// PRG banking (submapper 3) is not modelled.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Mrcm : public Mmc3Board<CartBoard> {
public:
    Mrcm(const CartImage& image, int a0_from) : Mmc3Board(image, 0), a0_from_(a0_from) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t a0 = (addr >> a0_from_) & 1;
        Mmc3Board::write_register(static_cast<uint16_t>((addr & ~1u) | a0), value);
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    const int a0_from_;
};

std::unique_ptr<Board> make_mrcm_a1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mrcm>(image, 1);
}

std::unique_ptr<Board> make_mrcm_a2(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mrcm>(image, 2);
}

const BoardRegistration kMrcmA1{"mrcm-a1", &make_mrcm_a1, {196}, {2048 * kKiB, 256 * kKiB}};
const BoardRegistration kMrcmA2{"mrcm-a2", &make_mrcm_a2, {}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
