// Bandai FCG boards (mappers 16, 159, 153). Sixteen registers, decoded on
// A3-A0 in $6000-$7FFF (FCG-1/2, mask $E00F) or in $8000-$FFFF (LZ93D50,
// mask $800F):
//   0-7  1 KiB CHR banks at PPU $0000-$1C00 (8 bits)
//   8    16 KiB PRG bank at $8000 (4 bits); $C000 holds the last bank
//   9    mirroring: 0 vertical, 1 horizontal, 2 and 3 one screen
//   A-C  IRQ control and counter (no CPU here to interrupt: accepted, ignored)
//   D    LZ93D50: serial EEPROM lines (the EEPROM is not modelled; its
//        data line at $6000-$7FFF reads as open bus)
// The LZ93D50 board with 8 KiB of battery RAM (mapper 153) has CHR RAM; its
// registers 0-3 hold in bit 0 the 256 KiB outer PRG bank, taken from the one
// that the PPU's A11-A10 point at (the game writes all four alike); register
// D bit 5 enables the RAM. The Datach Joint ROM System (mapper 157) is the
// LZ93D50 with 8 KiB of unbanked CHR RAM (its PA12-PA13 are grounded, so
// registers 0-7 bank nothing); its EEPROMs and barcode reader at
// $6000-$7FFF are not modelled. Power-on state is not documented: all 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

enum class Chip { Fcg, Lz93d50, Lz93d50Wram, Datach };

class BandaiFcg : public CartBoard {
public:
    BandaiFcg(const CartImage& image, Chip chip)
        : CartBoard(image, chip == Chip::Lz93d50Wram ? 0x2000 : 0), chip_(chip)
    {
    }

    uint8_t ppu_read(uint16_t addr) override
    {
        last_ppu_ = addr;
        return CartBoard::ppu_read(addr);
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        last_ppu_ = addr;
        CartBoard::ppu_write(addr, value);
    }

protected:
    void reset_registers() override
    {
        std::fill(std::begin(regs_), std::end(regs_), 0);
        last_ppu_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (chip_ == Chip::Fcg && addr >= 0x6000)
            regs_[addr & 0x0F] = value;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (chip_ != Chip::Fcg)
            regs_[addr & 0x0F] = value;
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (chip_ != Chip::Lz93d50Wram || !(regs_[0xD] & 0x20))
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = addr < 0xC000 ? (regs_[8] & 0x0Fu) : 0x0Fu;
        if (chip_ == Chip::Lz93d50Wram)
            bank |= (regs_[(last_ppu_ >> 10) & 3] & 1u) << 4;
        else if (addr >= 0xC000)
            bank = static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (chip_ == Chip::Lz93d50Wram || chip_ == Chip::Datach)
            return addr & 0x1FFF;
        return regs_[addr >> 10] * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                  NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[regs_[9] & 3];
    }

private:
    const Chip chip_;
    uint8_t regs_[16] = {};
    uint16_t last_ppu_ = 0;
};

std::unique_ptr<Board> make_fcg(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BandaiFcg>(image, Chip::Fcg);
}

std::unique_ptr<Board> make_lz93d50(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BandaiFcg>(image, Chip::Lz93d50);
}

std::unique_ptr<Board> make_lz93d50_wram(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BandaiFcg>(image, Chip::Lz93d50Wram);
}

std::unique_ptr<Board> make_datach(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BandaiFcg>(image, Chip::Datach);
}

const BoardRegistration kFcg{"bandai-fcg", &make_fcg, {}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kDatach{"bandai-datach", &make_datach, {157}, {256 * kKiB, 8 * kKiB}};
const BoardRegistration kLz93d50{"bandai-lz93d50", &make_lz93d50, {16, 159}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kLz93d50Wram{
    "bandai-lz93d50-wram", &make_lz93d50_wram, {153}, {512 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
