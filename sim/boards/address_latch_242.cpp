// Mapper 242: an address latch written anywhere in $8000-$FFFF (the value
// does not matter, so there are no bus conflicts), 512 KiB of PRG ROM and
// 8 KiB of unbanked CHR RAM:
//
//   A0      S: 0 PRG A14 = p; 1 PRG A14 = CPU A14
//   A1      mirroring: 0 vertical, 1 horizontal
//   A4-A2   PPp: PRG A16-A14 of the inner bank
//   A6-A5   PRG A18-A17: the 128 KiB outer bank
//   A7      O: 0 UNROM-like, $C000-$FFFF shows inner bank LLL; 1 NROM-like,
//           $C000-$FFFF shows PPp as $8000 does (with S: 32 KiB)
//   A8      m: PRG A4-A0 from five solder pads (a menu choice), not modelled
//   A9      L: the inner bank at $C000 while O is 0 (0: bank 0, 1: bank 7)
//
// `bmc-242` is the Waixing RPGs' board: 8 KiB of battery-backed WRAM at
// $6000-$7FFF, always enabled (the documentation gives no enable). Its
// UNROM-like modes, which the documentation says it lacks, are modelled
// anyway: nothing here tells them apart. `bmc-242-multicart` has no WRAM and
// write-protects the CHR RAM while O is 1. `bmc-242-et113`, the multicart
// ET-113 and the default for 640 KiB images, adds a second, 128 KiB chip:
//
//   A10     C: 0 the 128 KiB chip (the image's last 128 KiB), 1 the 512 KiB
//           chip (its first); 0 at power-on, so the small chip's menu runs
//
// The bank lines above A16 do not reach the small chip. The latch powers
// on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class AddressLatch242 : public CartBoard {
public:
    AddressLatch242(const CartImage& image, bool wram, bool second_chip = false)
        : CartBoard(image, wram ? 0x2000 : 0), wram_(wram), second_chip_(second_chip)
    {
    }

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr & 0x07FF; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t outer = (latch_ >> 5) & 0x03;
        uint32_t inner = (latch_ >> 2) & 0x07;
        if (latch_ & 0x01)
            inner &= ~1u;
        const bool high = addr & 0x4000;
        if (high && !(latch_ & 0x80))
            inner = (latch_ & 0x200) ? 7 : 0;
        else if (high && (latch_ & 0x01))
            inner |= 1;
        const uint32_t offset = outer * 0x20000u + inner * 0x4000u + (addr & 0x3FFF);
        if (second_chip_ && !(latch_ & 0x400))
            return kLargeChip + (offset & 0x1FFFF);
        return offset;
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (wram_ || !(latch_ & 0x80))
            CartBoard::chr_store(offset, value);
    }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x02) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    static constexpr uint32_t kLargeChip = 512 * kKiB;

    bool wram_;
    bool second_chip_;
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_address_latch242(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<AddressLatch242>(image, true);
}

std::unique_ptr<Board> make_address_latch242_multicart(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<AddressLatch242>(image, false);
}

std::unique_ptr<Board> make_address_latch242_et113(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<AddressLatch242>(image, false, true);
}

bool has_second_chip(const CartImage& image)
{
    return image.prg.size() == 640 * kKiB;
}

const BoardRegistration kAddressLatch242{"bmc-242", &make_address_latch242, {242}, {512 * kKiB, 8 * kKiB}};
const BoardRegistration kAddressLatch242Multicart{
    "bmc-242-multicart", &make_address_latch242_multicart, {}, {512 * kKiB, 8 * kKiB}};
const BoardRegistration kAddressLatch242Et113{
    "bmc-242-et113", &make_address_latch242_et113, {242}, {640 * kKiB, 8 * kKiB}, &has_second_chip};

}  // namespace

}  // namespace sim
