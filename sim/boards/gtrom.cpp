// Cheapocabra / GTROM (mapper 111): 512 KiB of PRG in 32 KiB banks and a
// 32 KiB RAM on the PPU bus, through one register that latches on CPU
// writes where /ROMSEL, A14 and A12 are high ($5000-$5FFF, $7000-$7FFF):
//
//   GRNC PPPP   PPPP: 32 KiB PRG bank; C: the 8 KiB CHR RAM bank (the RAM's
//               first 16 KiB); N: the 8 KiB nametable page (its last
//               16 KiB); R, G: the red and green LEDs (0 on)
//
// A read of those addresses latches whatever is on the bus, open bus here.
// The PRG is a flash chip the game rewrites for its saves; it is simulated
// as ROM. The nametables are four-screen; their two pages and the bonus RAM
// at PPU $3000-$3EFF are not modelled. No bus conflicts. The register
// powers on as 0.
#include <vector>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr bool is_register(uint16_t addr)
{
    return addr < 0x8000 && (addr & 0x5000) == 0x5000;
}

class Gtrom : public CartBoard {
public:
    explicit Gtrom(const CartImage& image) : CartBoard(image, 0), chr_ram_(0x4000, 0) {}

protected:
    void reset_registers() override { reg_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (is_register(addr))
            reg_ = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (!is_register(addr))
            return std::nullopt;
        reg_ = open_bus(addr);
        return reg_;
    }

    uint32_t prg_offset(uint16_t addr) const override { return (reg_ & 0x0Fu) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override
    {
        return ((reg_ >> 4) & 1u) * 0x2000u + (addr & 0x1FFF);
    }
    uint8_t chr_fetch(uint32_t offset) override { return chr_ram_[offset % chr_ram_.size()]; }
    void chr_store(uint32_t offset, uint8_t value) override { chr_ram_[offset % chr_ram_.size()] = value; }
    NametableLayout nametable_layout() const override { return NametableLayout::FourScreen; }

private:
    std::vector<uint8_t> chr_ram_;
    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_gtrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Gtrom>(image);
}

const BoardRegistration kGtrom{"gtrom", &make_gtrom, {111}, {512 * kKiB, 0 * kKiB}};

}  // namespace

}  // namespace sim
