// Whirlwind Manu's LH53 (mapper 535), a cartridge conversion of a disk
// game: 128 KiB of PRG, 8 KiB of CHR RAM.
//
//   $6000-$7FFF  the 8 KiB bank written to $F000-$FFFF
//   $8000-$FFFF  the last 32 KiB, fixed, except $B800-$D7FF, where 8 KiB of
//                work RAM (not kept) answers instead
//
// $E000-$EFFF starts and acknowledges its M2 counter's IRQ, which a dump
// does not use. Both masks are taken as $F000, as the documentation guesses;
// the bank powers on as 0 (not documented).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

bool in_work_ram(uint16_t addr)
{
    return addr >= 0xB800 && addr <= 0xD7FF;
}

class Lh53 : public CartBoard {
public:
    explicit Lh53(const CartImage& image) : CartBoard(image, 0), work_ram_(0x2000, 0) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if (in_work_ram(addr))
            return work_ram_[addr - 0xB800u];
        return CartBoard::cpu_read(addr);
    }

    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override
    {
        if (in_work_ram(addr))
            work_ram_[addr - 0xB800u] = value;
        CartBoard::cpu_write(addr, value, flash_we);
    }

protected:
    void reset_registers() override { bank_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == 0xF000)
            bank_ = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(bank_ * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return static_cast<uint32_t>(prg_size()) - 0x8000 + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    std::vector<uint8_t> work_ram_;
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_lh53(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Lh53>(image);
}

const BoardRegistration kLh53{"lh53", &make_lh53, {535}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
