// Three more ROM conversions of FDS games, each a handful of gates:
//
// Kaiser KS7016 (mapper 306, Exciting Basket): $8000-$FFFF is the fourth
// 32 KiB, fixed; $6000-$7FFF an 8 KiB bank latched from the address of a
// write where the mask $D903 matches: A3-A2 the bank's bits 0-1, A5-A4 its
// bits 2-3 when A6 is set, else bits 2-3 are 10. Banks 12-15 show bank 11.
//
// Whirlwind Manu LH51 (mapper 309, Ai Senshi Nicol): $8000-$9FFF an 8 KiB
// bank ($8000-$9FFF, bits 0-3), $A000-$FFFF banks 13-15 fixed; $E000-$FFFF
// bit 3 the mirroring (0 vertical); 8 KiB of work RAM at $6000.
//
// Kaiser KS7013B (mapper 312, Highway Star): $8000-$BFFF a 16 KiB bank
// ($6000-$7FFF, bits 0-2), $C000 bank 7; $8000-$FFFF bit 0 the mirroring.
//
// All three have 8 KiB of CHR RAM; banks start at 0 (their documentation
// does not say), and the FDS sound and IRQ registers are not modelled.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class KaiserKs7016 : public CartBoard {
public:
    explicit KaiserKs7016(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { bank_ = 0; }

    void write_register(uint16_t addr, uint8_t) override
    {
        if ((addr & 0xD903) != 0xD903)
            return;
        const uint32_t low = (addr >> 2) & 3;
        const uint32_t high = (addr & 0x40) ? (addr >> 4) & 3 : 2;
        bank_ = high << 2 | low;
        if (bank_ > 11)
            bank_ = 11;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(bank_ * 0x2000 + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override { return 3 * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
    NametableLayout nametable_layout() const override { return NametableLayout::Vertical; }

private:
    uint32_t bank_ = 0;
};

class Lh51 : public CartBoard {
public:
    explicit Lh51(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { bank_ = mirroring_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE000) == 0x8000)
            bank_ = value & 0x0F;
        else if ((addr & 0xE000) == 0xE000)
            mirroring_ = value & 0x08;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t window = (addr >> 13) & 3;
        return (window == 0 ? bank_ : 12 + window) * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return mirroring_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t bank_ = 0;
    uint8_t mirroring_ = 0;
};

class KaiserKs7013b : public CartBoard {
public:
    explicit KaiserKs7013b(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { bank_ = mirroring_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x6000)
            bank_ = value & 7;
    }

    void write_register(uint16_t, uint8_t value) override { mirroring_ = value & 1; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (addr >= 0xC000 ? 7u : bank_) * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return mirroring_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t bank_ = 0;
    uint8_t mirroring_ = 0;
};

template <class B> std::unique_ptr<Board> make(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<B>(image);
}

const BoardRegistration kKaiserKs7016{"kaiser-ks7016", &make<KaiserKs7016>, {306}, {128 * kKiB, 0}};
const BoardRegistration kLh51{"lh51", &make<Lh51>, {309}, {128 * kKiB, 0}};
const BoardRegistration kKaiserKs7013b{"kaiser-ks7013b", &make<KaiserKs7013b>, {312}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
