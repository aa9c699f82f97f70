// The frame of the rewritable boards: a PRG and a CHR flash chip behind the
// board's banking, and the device's flash commands (see FlashBoard in
// board.h for the contract). Each board adds its banking and registers.
//
// After power-on the chips hold the image the board was built with, or are
// erased (0xFF) when it was built without one.
#pragma once

#include "cart_board.h"
#include "flash_chip.h"

namespace sim {

// The 39SF040 (512 KiB, 4 KiB sectors) the rewritable boards carry for PRG
// unless --prg-flash names another chip.
inline const FlashChipModel k39sf040{0xBF, 0xB7, 0x80000, 0x1000};

// The frame wants a CHR chip; a board whose CHR is RAM has none, and this
// stands in for it.
inline const FlashChipModel kNoChrFlash{0xFF, 0xFF, 0x2000, 0x1000};

class FlashCartBoard : public CartBoard, public FlashBoard {
public:
    void power_on() override;
    void tick(uint64_t now_ms) override;
    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override;
    FlashBoard* flash() override { return this; }

    void configure_flash(uint16_t prg_first, uint16_t prg_second, uint16_t chr_first,
                         uint16_t chr_second) override;
    void program_prg(uint16_t addr, uint8_t value) override;
    void program_chr(uint16_t addr, uint8_t value) override;
    const std::vector<uint8_t>& prg_flash_cells() const override { return prg_chip_.cells(); }
    const std::vector<uint8_t>& chr_flash_cells() const override { return chr_chip_.cells(); }

protected:
    FlashCartBoard(const CartImage& image, size_t ram_bytes, const FlashChipModel& prg_chip,
                   const FlashChipModel& chr_chip, const BoardOptions& options);

    uint8_t prg_fetch(uint32_t offset) override { return prg_chip_.read(offset); }
    void prg_flash_cycle(uint32_t offset, uint8_t value) override { prg_chip_.write(offset, value); }
    uint8_t chr_fetch(uint32_t offset) override { return chr_chip_.read(offset); }
    void chr_store(uint32_t offset, uint8_t value) override { chr_chip_.write(offset, value); }

    size_t prg_flash_bytes() const { return prg_chip_.cells().size(); }

private:
    bool bank_latch_mode() const { return latch_address_ != 0; }

    FlashChip prg_chip_;
    FlashChip chr_chip_;
    uint16_t prg_unlock_[2] = {0xD555, 0xAAAA};
    uint16_t chr_unlock_[2] = {0x1555, 0x0AAA};
    // The bank latch mode (see FlashBoard in board.h): the latch's CPU
    // address (0: off), its values for the two unlock addresses, and the
    // value the host last wrote there, which the data cycle goes through.
    uint16_t latch_address_ = 0;
    bool firmware_has_latch_mode_ = true;
    uint8_t latch_for_unlock_[2] = {0, 0};
    uint8_t host_latch_ = 0;
};

}  // namespace sim
