// Kasheng's H2288 (mapper 123: Mortal Kombat 3, Earthworm Jim 2): an MMC3
// clone whose $8000 index is scrambled, with a register at $5800 (mask
// $F800) that can put a 16 or 32 KiB PRG bank in place of the MMC3's:
//   $5800  bit 6 M: 1 applies this register, 0 leaves PRG to the MMC3;
//          bits 5, 2, 4, 0 the 16 KiB bank's bits 3-0 at $8000 and $C000;
//          bit 1 S: 1 puts CPU A14 on the bank's bit 0 (32 KiB)
//   $8000  index written 0-7 selects MMC3 register 0, 3, 1, 5, 6, 7, 2, 4;
//          bits 6-7 as on the MMC3 (mmc3_registers.h, as the rest)
// 256 KiB of PRG (what the register's four bits reach), 256 KiB of CHR; no
// save RAM. Power-on: $5800 = 0, the MMC3's own; IRQs not modelled.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class KashengH2288 : public Mmc3Board<CartBoard> {
public:
    explicit KashengH2288(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        override_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF800) == 0x5800)
            override_ = value;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        static constexpr uint8_t kMeant[8] = {0, 3, 1, 5, 6, 7, 2, 4};
        if ((addr & 0xE001) == 0x8000)
            value = static_cast<uint8_t>((value & 0xF8) | kMeant[value & 7]);
        Mmc3Board::write_register(addr, value);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (!(override_ & 0x40))
            return Mmc3Board::prg_offset(addr);
        const uint32_t o = override_;
        uint32_t bank = (o & 1) | ((o >> 3) & 2) | (o & 4) | ((o >> 2) & 8);
        if (o & 0x02)
            bank = (bank & ~1u) | ((addr >> 14) & 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    uint8_t override_ = 0;
};

std::unique_ptr<Board> make_kasheng_h2288(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KashengH2288>(image);
}

const BoardRegistration kKashengH2288{"kasheng-h2288", &make_kasheng_h2288, {123}, {256 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
