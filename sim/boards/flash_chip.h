// A 5 V parallel flash chip with the JEDEC command set, modelled on the
// 39SF0x0 parts whose ids it reports, as the rewritable boards carry for PRG
// and CHR.
//
// Commands (addresses as the chip sees them). Command cycles are decoded on
// A14-A0, as those parts do; higher lines are ignored. So 5555/2AAA unlock
// the chip and 555/2AA do not: 29F0x0-style parts decode A10-A0 and accept
// 5555/2AAA as well, so a script that works here works on either family.
// A chip smaller than 32 KiB is the wired part of a larger one: the command
// address wraps within it (an 8 KiB chip takes 5555 at 1555, 2AAA at 0AAA).
//   AA@5555 55@2AAA A0@5555 data@addr         byte program: cells &= data
//   AA@5555 55@2AAA 80@5555 AA@5555 55@2AAA 10@5555  chip erase
//   AA@5555 55@2AAA 80@5555 AA@5555 55@2AAA 30@sector sector erase (any
//                                          address in the sector)
//   AA@5555 55@2AAA 90@5555                 product id: reads at even
//                                          addresses give the maker id, odd
//                                          addresses the device id (a model
//                                          without answers_id ignores it)
//   F0@any, or AA@5555 55@2AAA F0@5555      back to reading the array
// A cycle that does not fit the sequence drops the chip back to reading.
//
// Programming is instant. An erase takes `erase_ms` of the time given to
// tick(); it starts at the last tick before the command and completes at
// the first tick at or past start + erase_ms (at once when erase_ms is 0;
// never with erase_never_completes). While it runs every read returns the
// status byte instead of data: DQ7 (data# polling) reads 0, DQ6 toggles
// on each read, other bits 0, so a read is never 0xFF; writes are ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/board.h"

namespace sim {

class FlashChip {
public:
    FlashChip(const FlashChipModel& model, const BoardOptions& options);

    // Fills the cells with an image: repeated when the image divides the
    // chip evenly (as a smaller ROM appears at every mirror), else placed at
    // 0 with the rest erased. An empty image leaves the chip erased.
    void load(const std::vector<uint8_t>& image);

    // Power-on: back to reading the array. An erase cut short by the power
    // is taken as finished.
    void power_on();

    uint8_t read(uint32_t addr);
    void write(uint32_t addr, uint8_t value);
    void tick(uint64_t now_ms);
    // Cells whose byte program never takes; an erase still sets them.
    void set_stuck_cells(const std::vector<uint32_t>& offsets) { stuck_ = offsets; }

    bool erasing() const { return erase_length_ != 0; }
    const std::vector<uint8_t>& cells() const { return cells_; }

private:
    enum class Step { Ready, Unlocked, Commanded, Program, EraseReady, EraseUnlocked, EraseCommanded };

    bool is_command_address(uint32_t addr, uint32_t command) const;
    bool unlock_step(Step step, uint32_t addr, uint8_t value);
    void command(uint32_t addr, uint8_t value);
    void erase_command(uint32_t addr, uint8_t value);
    void start_erase(uint32_t begin, uint32_t length);
    void finish_erase();

    FlashChipModel model_;
    unsigned erase_ms_;
    bool erase_never_completes_;
    std::vector<uint8_t> cells_;
    Step step_ = Step::Ready;
    bool id_mode_ = false;
    uint64_t now_ms_ = 0;
    uint32_t erase_begin_ = 0;
    uint32_t erase_length_ = 0;
    uint64_t erase_done_at_ = 0;
    bool toggle_ = false;
    std::vector<uint32_t> stuck_;
};

}  // namespace sim
