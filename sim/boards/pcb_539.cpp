// The cartridge conversion of the disk version of Kid Icarus (mapper 539):
// 128 KiB of PRG in 8 KiB banks, 8 KiB of CHR RAM.
//
//   $6000  bank 13   $8000  bank 12   $A000  from the $A000 register
//   $C000  bank 14   $E000  bank 15
//
// 8 KiB of work RAM (not kept) answers in place of the ROM at $6000-$60FF,
// $6200-$62FF, $6400-$65FF, $8200-$82FF, $C000-$D1FF and $DF00-$DFFF. A
// write to $A000 sets the bank (bits 0-3), one to $FFFF the mirroring
// (bit 3, 1 horizontal); their masks are not known, so only those two
// addresses decode. Power-on bank 0 (not documented).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

bool in_work_ram(uint16_t addr)
{
    return (addr >= 0x6000 && addr <= 0x60FF) || (addr >= 0x6200 && addr <= 0x62FF) ||
           (addr >= 0x6400 && addr <= 0x65FF) || (addr >= 0x8200 && addr <= 0x82FF) ||
           (addr >= 0xC000 && addr <= 0xD1FF) || (addr >= 0xDF00 && addr <= 0xDFFF);
}

class Pcb539 : public CartBoard {
public:
    explicit Pcb539(const CartImage& image) : CartBoard(image, 0), work_ram_(0x2000, 0) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if (in_work_ram(addr))
            return work_ram_[addr & 0x1FFF];
        if (addr >= 0x6000 && addr < 0x8000)
            return prg_fetch(13 * 0x2000u + (addr & 0x1FFF));
        return CartBoard::cpu_read(addr);
    }

    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override
    {
        if (in_work_ram(addr))
            work_ram_[addr & 0x1FFF] = value;
        CartBoard::cpu_write(addr, value, flash_we);
    }

protected:
    void reset_registers() override
    {
        bank_ = 0;
        horizontal_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr == 0xA000)
            bank_ = value & 0x0F;
        else if (addr == 0xFFFF)
            horizontal_ = (value & 0x08) != 0;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        static const uint32_t kBanks[] = {12, 0, 14, 15};
        const unsigned window = (addr >> 13) & 3;
        const uint32_t bank = window == 1 ? bank_ : kBanks[window];
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    std::vector<uint8_t> work_ram_;
    uint8_t bank_ = 0;
    bool horizontal_ = false;
};

std::unique_ptr<Board> make_pcb_539(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Pcb539>(image);
}

const BoardRegistration kPcb539{"kid-icarus-539", &make_pcb_539, {539}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
