// Taito X1-005 (mapper 80): three 8 KiB PRG banks and the last fixed, two
// 2 KiB and four 1 KiB CHR banks, mirroring control and 128 bytes of
// internal RAM. The chip decodes CPU A14-A12, A11-A8 and A6-A0 but not A7,
// so its registers at $7EF0-$7EFF answer at $7E70-$7E7F as well:
//   $7EF0, $7EF1  2 KiB CHR banks at PPU $0000 and $0800, numbered in 1 KiB
//                 units with bit 0 ignored (CHR A10 comes from PPU A10)
//   $7EF2-$7EF5   1 KiB CHR banks at PPU $1000-$1C00
//   $7EF6         bit 0: 0 horizontal, 1 vertical mirroring
//   $7EF8, $7EF9  $A3 opens the internal RAM, any other value closes it
//   $7EFA/B, $7EFC/D, $7EFE/F  8 KiB PRG banks at $8000, $A000, $C000
// The chip drives PRG A13-A18 (512 KiB) and CHR A10-A17 (256 KiB). The RAM
// answers at $7F00-$7FFF (128 bytes, seen twice) while open; its battery is
// optional. Power-on state is not documented; everything starts at 0.
//
// Mapper 207 (Fudou Myouou Den) wires the chip's CHR A17 output to the
// nametable RAM's A10 instead of the CHR ROM (128 KiB): bit 7 of $7EF0
// picks the page of nametables $2000 and $2400, bit 7 of $7EF1 that of
// $2800 and $2C00, as the chip computes CHR lines for $2000-$2FFF as for
// $0000-$0FFF; $7EF6 does nothing.
#include "board_registry.h"
#include "cart_board.h"

#include <vector>

namespace sim {

namespace {

class TaitoX1005 : public CartBoard {
public:
    explicit TaitoX1005(const CartImage& image) : CartBoard(image, 0) {}

    // Fudou Myouou Den's nametables from CHR A17 (mapper 207).
    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (!chr_a17_nametables_ || addr < 0x2000)
            return CartBoard::ppu_read(addr);
        return ciram_[ciram_offset(addr)];
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        addr &= 0x3FFF;
        if (!chr_a17_nametables_ || addr < 0x2000)
            CartBoard::ppu_write(addr, value);
        else
            ciram_[ciram_offset(addr)] = value;
    }

    void power_on() override
    {
        CartBoard::power_on();
        std::fill(std::begin(ciram_), std::end(ciram_), 0);
    }

    void wire_chr_a17_to_nametables() { chr_a17_nametables_ = true; }

protected:
    void reset_registers() override
    {
        std::fill(std::begin(chr_), std::end(chr_), 0);
        std::fill(std::begin(prg_), std::end(prg_), 0);
        vertical_ = false;
        ram_open_ = false;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t a = addr & 0xFF7F;  // A7 is not decoded
        if (a >= 0x7E70 && a <= 0x7E7F) {
            const unsigned reg = a & 0x0F;
            if (reg <= 5)
                chr_[reg] = value;
            else if (reg == 6)
                vertical_ = value & 1;
            else if (reg == 8 || reg == 9)
                ram_open_ = value == 0xA3;
            else if (reg >= 0xA)
                prg_[(reg - 0xA) / 2] = value & 0x3F;
        } else if (a >= 0x7F00 && ram_open_) {
            internal_ram_[addr & 0x7F] = value;
        }
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr >= 0x7F00 && ram_open_)
            return internal_ram_[addr & 0x7F];
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned window = (addr - 0x8000u) >> 13;
        const uint32_t bank = window < 3 ? prg_[window] : static_cast<uint32_t>(prg_size() / 0x2000 - 1);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (addr < 0x1000)
            return (chr_[addr >> 11] & 0xFEu) * 0x400u + (addr & 0x7FF);
        return chr_[2 + ((addr - 0x1000) >> 10)] * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        return vertical_ ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    size_t ciram_offset(uint16_t addr) const
    {
        const uint32_t page = (chr_[(addr >> 11) & 1] >> 7) & 1u;
        return page * 0x400 + (addr & 0x3FF);
    }

    bool chr_a17_nametables_ = false;
    uint8_t ciram_[0x800] = {};
    uint8_t chr_[6] = {};
    uint8_t prg_[3] = {};
    bool vertical_ = false;
    bool ram_open_ = false;
    uint8_t internal_ram_[128] = {};
};

std::unique_ptr<Board> make_taito_x1_005(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<TaitoX1005>(image);
}

std::unique_ptr<Board> make_taito_x1_005_207(const CartImage& image, const BoardOptions&)
{
    auto board = std::make_unique<TaitoX1005>(image);
    board->wire_chr_a17_to_nametables();
    return board;
}

const BoardRegistration kTaitoX1005{"taito-x1-005", &make_taito_x1_005, {80}, {512 * kKiB, 256 * kKiB}};
const BoardRegistration kTaitoX1005Nt{
    "taito-x1-005-207", &make_taito_x1_005_207, {207}, {512 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
