// Gouder's Street Fighter IV board (mapper 208) and the board of its
// re-release without the notice (208 submapper 1). Both bank CHR with an
// MMC3's R0-R5 and keep its IRQ; PRG is one 32 KiB bank at $8000:
//   submapper 0: a register at $4800-$4FFF and $6800-$6FFF, bits 0 and 4
//                the bank (128 KiB), bit 5 mirroring (0 vertical, 1
//                horizontal); $11 at power-on. The protection registers at
//                $5000-$5FFF are not modelled: reads there are open bus.
//   submapper 1: MMC3 register R6 shifted right by two (the MMC3 drives
//                A13-A18, so bits 2-5: 512 KiB); mirroring as on the MMC3.
// `gouder-208` takes the submapper from the header; `gouder-208-sub1` by
// name. No save RAM.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Gouder208 : public Mmc3Board<CartBoard> {
public:
    Gouder208(const CartImage& image, bool r6_banks) : Mmc3Board(image, 0), r6_banks_(r6_banks) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        outer_ = 0x11;
        select_ = 0;
        r6_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        Mmc3Board::write_register(addr, value);
        // R6 is not readable from the MMC3 model: follow the select and
        // data writes that load it.
        if ((addr & 0xE001) == 0x8000)
            select_ = value & 7;
        else if ((addr & 0xE001) == 0x8001 && select_ == 6)
            r6_ = value;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (!r6_banks_ && (addr & 0xD800) == 0x4800)
            outer_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = r6_banks_ ? r6_ >> 2 : ((outer_ & 1u) | ((outer_ >> 3) & 2u));
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    NametableLayout nametable_layout() const override
    {
        if (r6_banks_)
            return Mmc3Board::nametable_layout();
        return (outer_ & 0x20) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    const bool r6_banks_;
    uint8_t outer_ = 0x11;
    uint8_t select_ = 0;
    uint8_t r6_ = 0;
};

std::unique_ptr<Board> make_gouder208(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Gouder208>(image, image.submapper == 1);
}

std::unique_ptr<Board> make_gouder208_sub1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Gouder208>(image, true);
}

const BoardRegistration kGouder208{"gouder-208", &make_gouder208, {208}, {128 * kKiB, 256 * kKiB}};
// R6 bits 2-5 (the MMC3 drives PRG A13-A18) reach 512 KiB.
const BoardRegistration kGouder208Sub1{"gouder-208-sub1", &make_gouder208_sub1, {}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
