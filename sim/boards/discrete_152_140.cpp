// GNROM/UNROM-like discrete boards:
//
//   mapper 152  Bandai/Taito (Arkanoid II, Gegege no Kitarou 2): a latch at
//               $8000-$FFFF with bus conflicts, MPPP CCCC: PPP the 16 KiB
//               PRG bank at $8000 (the last bank fixed at $C000), CCCC the
//               8 KiB CHR bank, M the one-screen page (0 A, 1 B)
//   mapper 70   the same without the page bit: PPPP CCCC (256 KiB of PRG),
//               mirroring soldered
//   mapper 93   Sunsoft-2 on the Sunsoft-3R board (Shanghai, Fantasy Zone):
//               .PPP ...E, PPP the 16 KiB PRG bank, E enables the 8 KiB of
//               CHR RAM (0: writes ignored, reads open bus); bus conflicts,
//               mirroring soldered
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

enum class Latch16k { Bandai152, Bandai70, Sunsoft93 };

class Latch152 : public CartBoard {
public:
    Latch152(const CartImage& image, Latch16k kind) : CartBoard(image, 0), kind_(kind) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        return chr_ram_off(addr) ? static_cast<uint8_t>(addr) : CartBoard::ppu_read(addr);
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        if (!chr_ram_off(addr))
            CartBoard::ppu_write(addr, value);
    }

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }
    bool has_bus_conflicts() const override { return true; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t mask = kind_ == Latch16k::Bandai70 ? 0x0F : 0x07;
        const uint32_t bank =
            addr < 0xC000 ? (latch_ >> 4) & mask : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (kind_ == Latch16k::Sunsoft93)
            return addr & 0x1FFF;
        return (latch_ & 0x0Fu) * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        if (kind_ != Latch16k::Bandai152)
            return header_layout();
        return (latch_ & 0x80) ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
    }

private:
    // The Sunsoft-2's CHR RAM answers only while bit 0 is set; otherwise
    // reads are the PPU's open bus (its address's low byte) and writes are
    // lost.
    bool chr_ram_off(uint16_t addr) const
    {
        return kind_ == Latch16k::Sunsoft93 && (addr & 0x3FFF) < 0x2000 && !(latch_ & 1);
    }

    Latch16k kind_;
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
    return std::make_unique<Latch152>(image, Latch16k::Bandai152);
}

std::unique_ptr<Board> make_latch70(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Latch152>(image, Latch16k::Bandai70);
}

std::unique_ptr<Board> make_sunsoft2_3r(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Latch152>(image, Latch16k::Sunsoft93);
}

std::unique_ptr<Board> make_jaleco_jf11(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JalecoJf11>(image);
}

const BoardRegistration kLatch152{"discrete-152", &make_latch152, {152}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kLatch70{"discrete-70", &make_latch70, {70}, {256 * kKiB, 128 * kKiB}};
const BoardRegistration kSunsoft2{"sunsoft2-3r", &make_sunsoft2_3r, {93}, {128 * kKiB, 8 * kKiB}};
const BoardRegistration kJalecoJf11{"jaleco-jf11", &make_jaleco_jf11, {140}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
