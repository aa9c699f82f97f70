// Kasheng's MMC3-clone boards: the A9711 (mapper 121, `kasheng-a9711`) and
// the A98402 (mapper 187, `kasheng-a98402`). Both keep the MMC3's registers
// at $8000-$FFFF (mask $E001) and have no save RAM; where the CHR is larger
// than 256 KiB, CHR A18 is PPU A12, whatever the MMC3 does: the left pattern
// table shows the first 256 KiB, the right one the second.
//
// A9711, a protection in front of the MMC3's PRG banking:
//   $5000-$5FFF (mask $F000)  a write picks one of four bytes ($83, $83, $42,
//                $00) that reads there return
//   $8003 (mask $E003)  protection index, bits 0-5; the MMC3 takes the write
//                as a bank select ($8000). $26, $28, $2A apply the last
//                $8001 value, its low six bits reversed, as the 8 KiB bank at
//                $E000, $C000, $A000, and later $8001 writes too; $2C
//                applies it at $E000 when it is not 0; $20, $29, $2B, $3C,
//                $3F apply it at $E000 once; $2F keeps what was applied;
//                every other index drops the applied banks.
//   $8001 (mask $E003)  reaches the MMC3 as ever, and is latched for the above
// The A9713's outer bank register ($5180, 512 KiB PRG) is not modelled.
//
// A98402, an NROM override:
//   $5000 (mask $F001)  bit 7: PRG from this register instead of the MMC3;
//                bits 1-4: the 16 KiB bank at $8000 and $C000; bit 5: CPU
//                A14 replaces bit 1 (one 32 KiB bank)
//   $5000-$5FFF reads  bit 7 set (the only bit games look at)
// Power-on: the MMC3's state (mmc3_registers.h), the override off, the
// protection index 0 with nothing applied (not documented).
#include <array>

#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

// CHR A18 from PPU A12 on the 512 KiB boards.
class KashengBoard : public Mmc3Board<CartBoard> {
public:
    explicit KashengBoard(const CartImage& image) : Mmc3Board(image, 0), chr_a18_(image.chr.size() > 0x40000)
    {
    }

protected:
    size_t prg_bytes() const override { return prg_size(); }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::chr_offset(addr) & 0x3FFFF;
        return chr_a18_ && (addr & 0x1000) ? offset | 0x40000 : offset;
    }

private:
    const bool chr_a18_;
};

class KashengA9711 : public KashengBoard {
public:
    using KashengBoard::KashengBoard;

protected:
    void reset_registers() override
    {
        KashengBoard::reset_registers();
        array_index_ = 0;
        index_ = 0;
        latch_ = 0;
        applied_.fill(-1);
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == 0x5000)
            array_index_ = value & 0x03;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        static constexpr std::array<uint8_t, 4> kArray = {0x83, 0x83, 0x42, 0x00};
        if ((addr & 0xF000) == 0x5000)
            return kArray[array_index_];
        return std::nullopt;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE003) == 0x8003) {
            KashengBoard::write_register(0x8000, value);
            index_ = value & 0x3F;
            apply_index();
            return;
        }
        KashengBoard::write_register(addr, value);
        if ((addr & 0xE003) == 0x8001) {
            latch_ = reversed_low_six(value);
            if (const int slot = following_slot(); slot >= 0)
                applied_[slot] = latch_;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const int slot = (addr >> 13) & 0x03;
        if (applied_[slot] >= 0)
            return static_cast<uint32_t>(applied_[slot]) * 0x2000u + (addr & 0x1FFF);
        return KashengBoard::prg_offset(addr);
    }

private:
    static uint8_t reversed_low_six(uint8_t value)
    {
        uint8_t low = 0;
        for (int bit = 0; bit < 6; ++bit)
            if (value & (1 << bit))
                low |= static_cast<uint8_t>(1 << (5 - bit));
        return static_cast<uint8_t>((value & 0xC0) | low);
    }

    // The window ($A000, $C000, $E000 as 1-3) that $8001 writes keep
    // reaching under the current index, or -1.
    int following_slot() const
    {
        switch (index_) {
        case 0x26:
            return 3;
        case 0x28:
            return 2;
        case 0x2A:
            return 1;
        default:
            return -1;
        }
    }

    void apply_index()
    {
        switch (index_) {
        case 0x26:
        case 0x28:
        case 0x2A:
            applied_[following_slot()] = latch_;
            break;
        case 0x2C:
            if (latch_ != 0)
                applied_[3] = latch_;
            break;
        case 0x2F:
            break;
        case 0x20:
        case 0x29:
        case 0x2B:
        case 0x3C:
        case 0x3F:
            applied_[3] = latch_;
            break;
        default:
            applied_.fill(-1);
            break;
        }
    }

    uint8_t array_index_ = 0;
    uint8_t index_ = 0;
    uint8_t latch_ = 0;
    std::array<int, 4> applied_{-1, -1, -1, -1};  // by 8 KiB window; -1: the MMC3's
};

class KashengA98402 : public KashengBoard {
public:
    using KashengBoard::KashengBoard;

protected:
    void reset_registers() override
    {
        KashengBoard::reset_registers();
        override_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF001) == 0x5000)
            override_ = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xF000) == 0x5000)
            return static_cast<uint8_t>(open_bus(addr) | 0x80);
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (!(override_ & 0x80))
            return KashengBoard::prg_offset(addr);
        uint32_t bank = (override_ >> 1) & 0x0F;
        if (override_ & 0x20)
            bank = (bank & ~1u) | ((addr >> 14) & 1u);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

private:
    uint8_t override_ = 0;
};

std::unique_ptr<Board> make_kasheng_a9711(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KashengA9711>(image);
}

std::unique_ptr<Board> make_kasheng_a98402(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KashengA98402>(image);
}

const BoardRegistration kKashengA9711{"kasheng-a9711", &make_kasheng_a9711, {121}, {2048 * kKiB, 512 * kKiB}};
const BoardRegistration kKashengA98402{
    "kasheng-a98402", &make_kasheng_a98402, {187}, {2048 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
