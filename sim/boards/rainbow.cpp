// Broke Studio's Rainbow board (mapper 682), from its maker's mapper
// document (version 1.0 of the FPGA). Only the banking a dump or a save
// needs is modelled:
//
//   $4100     PRG modes (read/write): bits 0-2 the $8000-$FFFF layout
//             (0: 32 KiB, 1: 16+16, 2: 16+8+8, 3: four 8 KiB, 4-7: eight
//             4 KiB), bit 7 the $6000-$7FFF layout (0: 8 KiB, 1: 4+4)
//   $4108-F   upper bank bits of the eight $8000 windows: bit 7 chip
//             (0 PRG-ROM, 1 PRG-RAM), bits 0-6 the index's bits 8-14
//   $4118-F   lower bank bits (index bits 0-7); window n is register n of
//             the eight, whatever the mode, so a 32 KiB window uses 0, the
//             16 KiB ones 0 and 4, the 8 KiB ones 0, 2, 4 and 6
//   $4106-7   upper bits of the $6000 and $7000 windows: bits 7-6 the chip
//             (0x PRG-ROM with bit 5 as index bit 13, 10 PRG-RAM, 11 the
//             FPGA's 8 KiB RAM); $4116-7 the lower bits
//   $4115     the 4 KiB page of FPGA-RAM at $5000-$5FFF
//   $4120     CHR control (read/write): bits 0-2 the layout (0: 8 KiB, 1: 4,
//             2: 2, 3: 1 KiB, 4-7: 512 bytes); bits 6-7 the chip, which is
//             not modelled: the pattern tables are the image's CHR ROM, or
//             8 KiB of CHR-RAM without one
//   $4130-F   upper, $4140-F lower bits of the sixteen CHR windows' indexes
//   $4160     the mapper version (read): $00, a v1.0 board
//
// Bank indexes count units of their window's size. The registers power on
// as the document's table gives ($4100, $4108, $4118, $4120, $4130 and
// $4140 at 0); it leaves the others unsaid, and they start at 0 here. PRG-RAM
// is the board's save RAM (8 KiB; 32 KiB on `rainbow-32k`). The nametable
// control, extended modes, IRQs, audio and the Wi-Fi chip are not
// modelled: the header's mirroring stands for the nametables.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kFpgaRamBytes = 8 * 1024;

class Rainbow : public CartBoard {
public:
    Rainbow(const CartImage& image, size_t ram_bytes) : CartBoard(image, ram_bytes) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && (prg_upper_[prg_window(addr).reg] & 0x80)) {
            const auto at = prg_ram_offset(addr);
            return at ? save_ram()[*at] : open_bus(addr);
        }
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override
    {
        prg_mode_ = 0;
        prg_upper_ = {};
        prg_lower_ = {};
        low_upper_ = {};
        low_lower_ = {};
        fpga_page_ = 0;
        chr_control_ = 0;
        chr_upper_ = {};
        chr_lower_ = {};
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x5000 && addr < 0x6000) {
            fpga_ram_[fpga_page_ * 0x1000u + (addr & 0x0FFF)] = value;
            return;
        }
        if (addr >= 0x6000) {
            const auto fpga = fpga_offset(addr);
            if (fpga)
                fpga_ram_[*fpga] = value;
            return;
        }
        if (addr == 0x4100)
            prg_mode_ = value;
        else if (addr >= 0x4108 && addr <= 0x410F)
            prg_upper_[addr & 7] = value;
        else if (addr >= 0x4118 && addr <= 0x411F)
            prg_lower_[addr & 7] = value;
        else if (addr == 0x4106 || addr == 0x4107)
            low_upper_[addr & 1] = value;
        else if (addr == 0x4116 || addr == 0x4117)
            low_lower_[addr & 1] = value;
        else if (addr == 0x4115)
            fpga_page_ = value & 1;
        else if (addr == 0x4120)
            chr_control_ = value;
        else if (addr >= 0x4130 && addr <= 0x413F)
            chr_upper_[addr & 0x0F] = value;
        else if (addr >= 0x4140 && addr <= 0x414F)
            chr_lower_[addr & 0x0F] = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr == 0x4100)
            return prg_mode_;
        if (addr == 0x4120)
            return chr_control_;
        if (addr == 0x4160)
            return uint8_t{0x00};
        if (addr >= 0x5000 && addr < 0x6000)
            return fpga_ram_[fpga_page_ * 0x1000u + (addr & 0x0FFF)];
        if (addr >= 0x6000) {
            if (const auto fpga = fpga_offset(addr))
                return fpga_ram_[*fpga];
            const int w = low_window(addr);
            if ((low_upper_[w] & 0x80) == 0)
                return prg_fetch(low_index(w) * low_size() + (addr & (low_size() - 1)));
        }
        return std::nullopt;
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        const int w = low_window(addr);
        if ((low_upper_[w] & 0xC0) != 0x80)
            return std::nullopt;
        return low_index(w) * low_size() + (addr & (low_size() - 1));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const Window w = prg_window(addr);
        return w.index * w.size + (addr & (w.size - 1));
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t size = chr_window_size();
        const int w = static_cast<int>((addr & 0x1FFF) / size);
        const uint32_t index = uint32_t{chr_upper_[w]} << 8 | chr_lower_[w];
        return index * size + (addr & (size - 1));
    }

    // A $8000 window whose chip bit is set holds PRG-RAM: writes land there.
    void write_register(uint16_t addr, uint8_t value) override
    {
        if (const auto at = prg_ram_offset(addr))
            save_ram()[*at] = value;
    }

private:
    struct Window {
        int reg;
        uint32_t size;
        uint32_t index;
    };

    Window prg_window(uint16_t addr) const
    {
        const int slot = (addr >> 12) & 7;  // 4 KiB slot of $8000-$FFFF
        int reg = 0;
        uint32_t size = 0;
        switch (prg_mode_ & 7) {
        case 0:
            reg = 0, size = 0x8000;
            break;
        case 1:
            reg = slot & 4, size = 0x4000;
            break;
        case 2:
            reg = slot < 4 ? 0 : (slot & 6);
            size = slot < 4 ? 0x4000 : 0x2000;
            break;
        case 3:
            reg = slot & 6, size = 0x2000;
            break;
        default:
            reg = slot, size = 0x1000;
            break;
        }
        const uint32_t index = uint32_t{static_cast<uint8_t>(prg_upper_[reg] & 0x7F)} << 8 | prg_lower_[reg];
        return {reg, size, index};
    }

    std::optional<uint32_t> prg_ram_offset(uint16_t addr)
    {
        const Window w = prg_window(addr);
        if (!(prg_upper_[w.reg] & 0x80) || save_ram().empty())
            return std::nullopt;
        return (w.index * w.size + (addr & (w.size - 1))) % save_ram().size();
    }

    uint32_t low_size() const { return (prg_mode_ & 0x80) ? 0x1000 : 0x2000; }
    int low_window(uint16_t addr) const { return (prg_mode_ & 0x80) ? (addr >> 12) & 1 : 0; }

    uint32_t low_index(int w) const
    {
        // Bit 5 of the upper register is an index bit only for PRG-ROM.
        const uint8_t upper = (low_upper_[w] & 0x80) ? low_upper_[w] & 0x1F : low_upper_[w] & 0x3F;
        return uint32_t{upper} << 8 | low_lower_[w];
    }

    std::optional<uint32_t> fpga_offset(uint16_t addr) const
    {
        const int w = low_window(addr);
        if ((low_upper_[w] & 0xC0) != 0xC0)
            return std::nullopt;
        // 8 KiB mode: the whole FPGA-RAM; 4 KiB mode: the page of index bit 0.
        if (low_size() == 0x2000)
            return static_cast<uint32_t>(addr & 0x1FFF);
        return (low_lower_[w] & 1) * 0x1000u + (addr & 0x0FFF);
    }

    uint32_t chr_window_size() const
    {
        const int mode = chr_control_ & 7;
        return mode >= 4 ? 0x200u : 0x2000u >> mode;
    }

    uint8_t prg_mode_ = 0;
    std::array<uint8_t, 8> prg_upper_{};
    std::array<uint8_t, 8> prg_lower_{};
    std::array<uint8_t, 2> low_upper_{};
    std::array<uint8_t, 2> low_lower_{};
    uint8_t fpga_page_ = 0;
    uint8_t chr_control_ = 0;
    std::array<uint8_t, 16> chr_upper_{};
    std::array<uint8_t, 16> chr_lower_{};
    std::array<uint8_t, kFpgaRamBytes> fpga_ram_{};
};

std::unique_ptr<Board> make_rainbow(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Rainbow>(image, 8 * kKiB);
}

std::unique_ptr<Board> make_rainbow_32k(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Rainbow>(image, 32 * kKiB);
}

const BoardRegistration kRainbow{"rainbow", &make_rainbow, {682}, {8192 * kKiB, 8192 * kKiB}};
const BoardRegistration kRainbow32k{"rainbow-32k", &make_rainbow_32k, {}, {8192 * kKiB, 8192 * kKiB}};

}  // namespace

}  // namespace sim
