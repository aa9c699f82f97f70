// Two GNROM/UNROM-like discrete boards:
//
//   mapper 152  Bandai/Taito (Arkanoid II, Gegege no Kitarou 2): a latch at
//               $8000-$FFFF with bus conflicts, MPPP CCCC: PPP the 16 KiB
//               PRG bank at $8000 (the last bank fixed at $C000), CCCC the
//               8 KiB CHR bank, M the one-screen page (0 A, 1 B)
//   mapper 140  Jaleco JF-11/JF-14: a register anywhere in $6000-$7FFF
//               (so no save RAM, and no bus conflicts), ..PP CCCC: PP the
//               32 KiB PRG bank, CCCC the 8 KiB CHR bank; mirroring
//               soldered
//
// Both power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Latch152 : public CartBoard {
public:
    explicit Latch152(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }
    bool has_bus_conflicts() const override { return true; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank =
            addr < 0xC000 ? (latch_ >> 4) & 0x07u : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (latch_ & 0x0Fu) * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x80) ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
    }

private:
    uint8_t latch_ = 0;
};

class JalecoJf11 : public CartBoard {
public:
    explicit JalecoJf11(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { reg_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x6000)
            reg_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return ((reg_ >> 4) & 0x03u) * 0x8000u + (addr & 0x7FFF);
    }
    uint32_t chr_offset(uint16_t addr) const override { return (reg_ & 0x0Fu) * 0x2000u + (addr & 0x1FFF); }

private:
    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_latch152(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Latch152>(image);
}

std::unique_ptr<Board> make_jaleco_jf11(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JalecoJf11>(image);
}

const BoardRegistration kLatch152{"discrete-152", &make_latch152, {152}};
const BoardRegistration kJalecoJf11{"jaleco-jf11", &make_jaleco_jf11, {140}};

}  // namespace

}  // namespace sim
