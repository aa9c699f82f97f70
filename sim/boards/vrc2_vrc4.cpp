// VRC2 and VRC4 boards (mappers 21, 22, 23 and 25, and 298's VRC4 clone).
// The two chips share their register layout; the boards differ in which
// two CPU address lines they wire to the chip's register-select inputs, and
// the mapper numbers group those wirings:
//
//   board  lines (reg bit 0, bit 1)  mapper   note
//   vrc2a  A1, A0                    22       CHR bank number halved
//   vrc2b  A0, A1                    23
//   vrc2c  A1, A0                    25
//   vrc4a  A1, A2                    21
//   vrc4b  A1, A0                    25, 298  298: the TF1201, whose $F003 differs
//                                             only in the IRQ, not modelled
//   vrc4c  A6, A7                    21
//   vrc4d  A3, A2                    25
//   vrc4e  A2, A3                    23
//   vrc4f  A0, A1                    23
//
// Besides the two lines the chip decodes A15-A12 only. Registers, by
// register number (0-3 from the two lines) within each 4 KiB page:
//   $8000 PRG bank (5 bits), 8 KiB at $8000, or at $C000 in VRC4 swap mode
//   $9000 VRC2: mirroring, bit 0 (0 vertical, 1 horizontal), all four
//         numbers. VRC4: numbers 0-1 mirroring, 2 bits (2 and 3: one
//         screen, lower and upper); numbers 2-3 bit 0 PRG RAM enable,
//         bit 1 swap mode (the second-last bank at $8000, the $8000
//         register's bank at $C000)
//   $A000 PRG bank at $A000 (5 bits)
//   $B000-$E000 eight 1 KiB CHR banks, two per page: number 0 the low 4
//         bits of the first bank, 1 its high bits (4 on VRC2, 5 on VRC4),
//         2 and 3 the same for the second bank. VRC2a leaves the chip's CHR
//         A10 unconnected, so its banks are the register value halved.
//   $F000 VRC4 IRQ counter (not modelled; IRQs do not reach the device)
// $C000 (outside swap mode) holds the second-last PRG bank, $E000 the last.
//
// Save RAM. VRC4 boards carry 8 KiB at $6000 that the enable bit switches
// on (off at power-on). VRC2 has no enable: a VRC2 board built with a
// battery has 8 KiB of RAM that always answers; one without has only the
// one-bit latch at $6000-$6FFF that the games check: bit 0 reads back what
// was written there, the other bits are open bus.
//
// Power-on values are not documented; the registers start at 0 here.
//
// Shui Guan Pipe's board (mapper 183, `vrc4e-183`) is a VRC4e clone with
// an 8 KiB PRG ROM window at $6000-$7FFF instead of PRG RAM: a write to
// $6000-$7FFF selects bank A3-A0 of its address (0-15), whatever the value.
#include "board_registry.h"
#include "cart_board.h"
#include "swappable_prg.h"

namespace sim {

namespace {

struct VrcWiring {
    uint16_t bit0_line;
    uint16_t bit1_line;
    bool vrc4;
    bool chr_halved;
};

class Vrc24Board : public CartBoard {
public:
    Vrc24Board(const CartImage& image, const VrcWiring& wiring)
        : CartBoard(image, wiring.vrc4 || image.battery ? 0x2000 : 0), wiring_(wiring),
          has_ram_(wiring.vrc4 || image.battery)
    {
    }

protected:
    void reset_registers() override
    {
        prg_[0] = prg_[1] = 0;
        for (uint16_t& bank : chr_)
            bank = 0;
        mirroring_ = 0;
        control_ = 0;
        latch_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned number = ((addr & wiring_.bit0_line) ? 1 : 0) | ((addr & wiring_.bit1_line) ? 2 : 0);
        const unsigned page = addr >> 12;
        switch (page) {
        case 0x8:
            prg_[0] = value & 0x1F;
            break;
        case 0xA:
            prg_[1] = value & 0x1F;
            break;
        case 0x9:
            if (!wiring_.vrc4)
                mirroring_ = value & 0x01;
            else if (number < 2)
                mirroring_ = value & 0x03;
            else
                control_ = value & 0x03;
            break;
        case 0xB:
        case 0xC:
        case 0xD:
        case 0xE: {
            uint16_t& bank = chr_[(page - 0xB) * 2 + (number >> 1)];
            if (number & 1) {
                const uint16_t high_mask = wiring_.vrc4 ? 0x1F : 0x0F;
                bank = static_cast<uint16_t>((bank & 0x0F) | ((value & high_mask) << 4));
            } else {
                bank = static_cast<uint16_t>((bank & ~0x0F) | (value & 0x0F));
            }
            break;
        }
        default:
            break;
        }
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (!has_ram_ && addr >= 0x6000 && addr < 0x7000)
            latch_ = value & 1;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (!has_ram_ && addr >= 0x6000 && addr < 0x7000)
            return static_cast<uint8_t>((open_bus(addr) & 0xFE) | latch_);
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return swappable_prg_offset(addr, prg_size(), prg_[0], prg_[1], wiring_.vrc4 && (control_ & 0x02));
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        uint32_t bank = chr_[addr >> 10];
        if (wiring_.chr_halved)
            bank >>= 1;
        return bank * 0x400 + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                  NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[mirroring_ & 3];
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!has_ram_ || (wiring_.vrc4 && !(control_ & 0x01)))
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

private:
    VrcWiring wiring_;
    bool has_ram_;
    uint8_t prg_[2] = {0, 0};
    uint16_t chr_[8] = {};
    uint8_t mirroring_ = 0;
    uint8_t control_ = 0;
    uint8_t latch_ = 0;
};

class Vrc4Pipe : public Vrc24Board {
public:
    explicit Vrc4Pipe(const CartImage& image) : Vrc24Board(image, VrcWiring{0x04, 0x08, true, false}) {}

protected:
    void reset_registers() override
    {
        Vrc24Board::reset_registers();
        low_bank_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t) override
    {
        if (addr >= 0x6000)
            low_bank_ = addr & 0x0F;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(low_bank_ * 0x2000u + (addr & 0x1FFF));
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    uint8_t low_bank_ = 0;
};

std::unique_ptr<Board> make_vrc4_pipe(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc4Pipe>(image);
}

template <uint16_t bit0, uint16_t bit1, bool vrc4, bool halved>
std::unique_ptr<Board> make_vrc(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc24Board>(image, VrcWiring{bit0, bit1, vrc4, halved});
}

constexpr uint16_t A0 = 0x01, A1 = 0x02, A2 = 0x04, A3 = 0x08, A6 = 0x40, A7 = 0x80;

const BoardRegistration kVrc2a{"vrc2a", &make_vrc<A1, A0, false, true>, {22}, {256 * kKiB, 128 * kKiB}};
const BoardRegistration kVrc2b{"vrc2b", &make_vrc<A0, A1, false, false>, {23}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kVrc2c{"vrc2c", &make_vrc<A1, A0, false, false>, {}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kVrc4a{"vrc4a", &make_vrc<A1, A2, true, false>, {21}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kVrc4b{"vrc4b", &make_vrc<A1, A0, true, false>, {25, 298}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kVrc4c{"vrc4c", &make_vrc<A6, A7, true, false>, {}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kVrc4d{"vrc4d", &make_vrc<A3, A2, true, false>, {}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kVrc4e{"vrc4e", &make_vrc<A2, A3, true, false>, {}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kVrc4Pipe{"vrc4e-183", &make_vrc4_pipe, {183}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kVrc4f{"vrc4f", &make_vrc<A0, A1, true, false>, {}, {256 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
