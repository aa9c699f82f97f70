// The boards built on the JV001 latch, adder and inverter (jv001_chip.h),
// its ports at $4100-$4103 (mask $E103, reads mask $E100), each wiring the
// chip's data pins and Output otherwise:
//
//   sachen-3011 (mapper 136)  pins D0-D5 straight. Output bits 0-2 CHR
//       A13-A15 (64 KiB), bit 4 PRG A15 (64 KiB); soldered mirroring.
//   sachen-3018 (147)  pins on D2-D7 (D0-D1 read as open bus). Output bit 0
//       PRG A15, bit 5 PRG A16 (the second 64 KiB chip), bits 1-4 CHR
//       A13-A16 (128 KiB); soldered mirroring.
//   super-mega-p4070 (172)  pins D0-D5 reversed (chip D0 on CPU D5). Output
//       bits 0-1 CHR A13-A14 (32 KiB); 32 KiB of PRG, not banked. A write
//       to $8000-$FFFF also sets the mirroring: horizontal with Invert
//       clear, vertical with it set.
//
// And the 72-pin Sachen 3018 release without the chip (sachen-3018-latch,
// by name): a plain latch at $4102 (mask $4103) taking the byte that the
// JV001's Input would, bits 7 and 2 PRG A16 and A15, bits 6-3 CHR A16-A13.
// Its mirrors in $C102-$FFFE see the PRG ROM on the bus as well (bus
// conflicts).
//
// No save RAM on any of them; everything powers on as 0.
#include "board_registry.h"
#include "cart_board.h"
#include "jv001_chip.h"

namespace sim {

namespace {

enum class Jv001Wiring { Sachen3011, Sachen3018, SuperMega };

uint8_t reverse6(uint8_t bits)
{
    uint8_t out = 0;
    for (int i = 0; i < 6; ++i)
        if (bits & (1u << i))
            out = static_cast<uint8_t>(out | (0x20u >> i));
    return out;
}

class Jv001Board : public CartBoard {
public:
    Jv001Board(const CartImage& image, Jv001Wiring wiring) : CartBoard(image, 0), wiring_(wiring) {}

protected:
    void reset_registers() override
    {
        chip_.reset();
        horizontal_ = false;
        written_ = false;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) == 0x4100)
            chip_.write(addr & 0x03, to_pins(value));
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE100) != 0x4100)
            return std::nullopt;
        const uint8_t r = chip_.read();
        switch (wiring_) {
        case Jv001Wiring::Sachen3018:
            return static_cast<uint8_t>(r << 2 | (open_bus(addr) & 0x03));
        case Jv001Wiring::SuperMega:
            return static_cast<uint8_t>((open_bus(addr) & 0xC0) | reverse6(r));
        default:
            return static_cast<uint8_t>((open_bus(addr) & 0xC0) | r);
        }
    }

    void write_register(uint16_t, uint8_t) override
    {
        chip_.take_output();
        horizontal_ = !chip_.invert;
        written_ = true;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint8_t out = chip_.output;
        uint32_t bank = 0;
        if (wiring_ == Jv001Wiring::Sachen3011)
            bank = (out >> 4) & 1;
        else if (wiring_ == Jv001Wiring::Sachen3018)
            bank = (out & 1) | ((out >> 4) & 2);
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint8_t out = chip_.output;
        uint32_t bank = out & 0x03;
        if (wiring_ == Jv001Wiring::Sachen3011)
            bank = out & 0x07;
        else if (wiring_ == Jv001Wiring::Sachen3018)
            bank = (out >> 1) & 0x0F;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        if (wiring_ != Jv001Wiring::SuperMega || !written_)
            return header_layout();
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t to_pins(uint8_t value) const
    {
        switch (wiring_) {
        case Jv001Wiring::Sachen3018:
            return static_cast<uint8_t>(value >> 2);
        case Jv001Wiring::SuperMega:
            return reverse6(value & 0x3F);
        default:
            return value & 0x3F;
        }
    }

    Jv001Wiring wiring_;
    Jv001Chip chip_;
    bool horizontal_ = false;
    bool written_ = false;
};

class Sachen3018Latch : public CartBoard {
public:
    explicit Sachen3018Latch(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_low_register(uint16_t addr, uint8_t value) override { take(addr, value); }
    void write_register(uint16_t addr, uint8_t value) override { take(addr, value); }
    bool has_bus_conflicts() const override { return true; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = ((latch_ >> 2) & 1) | ((latch_ >> 6) & 2);
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return ((latch_ >> 3) & 0x0F) * 0x2000u + (addr & 0x1FFF); }

private:
    void take(uint16_t addr, uint8_t value)
    {
        if ((addr & 0x4103) == 0x4102)
            latch_ = value;
    }

    uint8_t latch_ = 0;
};

template <Jv001Wiring wiring> std::unique_ptr<Board> make_jv001(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Jv001Board>(image, wiring);
}

std::unique_ptr<Board> make_sachen_3018_latch(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen3018Latch>(image);
}

const BoardRegistration kSachen3011{"sachen-3011", &make_jv001<Jv001Wiring::Sachen3011>, {136},
                                    {64 * kKiB, 64 * kKiB}};
const BoardRegistration kSachen3018{"sachen-3018", &make_jv001<Jv001Wiring::Sachen3018>, {147},
                                    {128 * kKiB, 128 * kKiB}};
const BoardRegistration kSachen3018Latch{"sachen-3018-latch", &make_sachen_3018_latch, {}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kSuperMegaP4070{"super-mega-p4070", &make_jv001<Jv001Wiring::SuperMega>, {172},
                                        {32 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
