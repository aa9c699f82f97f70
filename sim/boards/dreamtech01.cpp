// Dreamtech's DREAMTECH01 board (mapper 521), Korean Igo: a 16 KiB PRG
// bank at $8000 from $5020 (mask $F030, bits 0-3), and at $C000 a second,
// 16 KiB PRG chip of its own, which the image keeps last. So the image is
// the banked chip's size plus 16 KiB: 144 KiB on the known cartridge, up
// to 272 KiB where the register's four bits reach. CHR is 8 KiB of RAM.
// The register powers on as 0 (the documentation does not say).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kFixedChip = 0x4000;

class Dreamtech01 : public CartBoard {
public:
    explicit Dreamtech01(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { bank_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF030) == 0x5020)
            bank_ = value & 0x0F;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t size = static_cast<uint32_t>(prg_size());
        if (size <= kFixedChip)
            return addr & 0x3FFF;
        if (addr >= 0xC000)
            return size - kFixedChip + (addr & 0x3FFF);
        // The banked chip's unused high bank bits are not connected.
        return (bank_ * 0x4000u) % (size - kFixedChip) + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_dreamtech01(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Dreamtech01>(image);
}

const BoardRegistration kDreamtech01{"dreamtech01", &make_dreamtech01, {521}, {272 * kKiB, 0}};

}  // namespace

}  // namespace sim
