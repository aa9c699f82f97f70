#include "flash_chip.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sim {

namespace {
// The parts these ids name decode command addresses on A14-A0 and ignore the
// lines above. 29F0x0-style parts decode only A10-A0 (555/2AA); modelling the
// wider decode means a script that unlocks here uses 5555/2AAA, which works
// on both families, and one that uses 555/2AA fails here as on the real part.
constexpr uint32_t kCommandLines = 0x7FFF;
constexpr uint32_t kFirst = 0x5555;
constexpr uint32_t kSecond = 0x2AAA;
struct FlashPart {
    const char* name;
    FlashChipModel model;
};

// Codes and sizes from the parts' data sheets (byte mode).
const FlashPart kParts[] = {
    {"39SF010A", {0xBF, 0xB5, 0x20000, 0x1000, true}},
    {"39SF020A", {0xBF, 0xB6, 0x40000, 0x1000, true}},
    {"39SF040", {0xBF, 0xB7, 0x80000, 0x1000, true}},
    {"29F010", {0x01, 0x20, 0x20000, 0x4000, true}},
    {"29F040", {0x01, 0xA4, 0x80000, 0x10000, true}},
};

bool parse_hex_byte(const std::string& text, uint8_t& out)
{
    if (text.empty() || text.size() > 2)
        return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    if (*end != '\0')
        return false;
    out = static_cast<uint8_t>(value);
    return true;
}

}  // namespace

bool parse_flash_chip(const std::string& text, FlashChipModel& out, std::string& error)
{
    for (const FlashPart& part : kParts) {
        if (text == part.name) {
            out = part.model;
            return true;
        }
    }
    // KIB or KIB:MM:DD
    const size_t colon = text.find(':');
    const std::string kib_text = text.substr(0, colon);
    char* end = nullptr;
    const unsigned long kib = kib_text.empty() ? 0 : std::strtoul(kib_text.c_str(), &end, 10);
    const bool size_ok = end != nullptr && *end == '\0' && kib >= 8 && kib <= 2048 && (kib & (kib - 1)) == 0;
    FlashChipModel model;
    model.bytes = static_cast<uint32_t>(kib * 1024);
    model.answers_id = colon != std::string::npos;
    bool ids_ok = true;
    if (model.answers_id) {
        const size_t second = text.find(':', colon + 1);
        ids_ok = second != std::string::npos &&
                 parse_hex_byte(text.substr(colon + 1, second - colon - 1), model.maker_id) &&
                 parse_hex_byte(text.substr(second + 1), model.device_id);
    }
    if (!size_ok || !ids_ok) {
        error = "not a flash chip: " + text +
                " (a part: 39SF010A, 39SF020A, 39SF040, 29F010, 29F040; or KIB, a power of two from 8 "
                "to 2048, for a chip that does not identify itself; or KIB:MM:DD with hex codes)";
        return false;
    }
    out = model;
    return true;
}

FlashChip::FlashChip(const FlashChipModel& model, const BoardOptions& options)
    : model_(model), erase_ms_(options.erase_ms), erase_never_completes_(options.erase_never_completes),
      cells_(model.bytes, 0xFF)
{
}

void FlashChip::load(const std::vector<uint8_t>& image)
{
    std::fill(cells_.begin(), cells_.end(), 0xFF);
    if (image.empty() || image.size() > cells_.size())
        return;
    const bool repeat = cells_.size() % image.size() == 0;
    for (size_t at = 0; at < cells_.size(); at += image.size()) {
        std::copy(image.begin(), image.end(), cells_.begin() + static_cast<long>(at));
        if (!repeat)
            break;
    }
}

void FlashChip::power_on()
{
    if (erasing())
        finish_erase();
    step_ = Step::Ready;
    id_mode_ = false;
}

uint8_t FlashChip::read(uint32_t addr)
{
    if (erasing()) {
        toggle_ = !toggle_;
        return toggle_ ? 0x40 : 0x00;
    }
    if (id_mode_)
        return (addr & 1) ? model_.device_id : model_.maker_id;
    return cells_[addr % cells_.size()];
}

void FlashChip::tick(uint64_t now_ms)
{
    now_ms_ = now_ms;
    if (erasing() && !erase_never_completes_ && now_ms_ >= erase_done_at_)
        finish_erase();
}

// A chip smaller than 32 KiB stands for the part of a larger chip that its
// board wires up; the lines it lacks are taken as matching, so the command
// address wraps within the chip (5555 is 1555 on an 8 KiB chip).
bool FlashChip::is_command_address(uint32_t addr, uint32_t command) const
{
    const uint32_t size = static_cast<uint32_t>(cells_.size());
    return (addr & kCommandLines) % size == command % size;
}

// The two unlock cycles that open every command. True when the cycle was
// one of them.
bool FlashChip::unlock_step(Step step, uint32_t addr, uint8_t value)
{
    if (step == Step::Ready || step == Step::EraseReady) {
        if (value != 0xAA || !is_command_address(addr, kFirst))
            return false;
        step_ = step == Step::Ready ? Step::Unlocked : Step::EraseUnlocked;
        return true;
    }
    if (value != 0x55 || !is_command_address(addr, kSecond))
        return false;
    step_ = step == Step::Unlocked ? Step::Commanded : Step::EraseCommanded;
    return true;
}

void FlashChip::write(uint32_t addr, uint8_t value)
{
    if (erasing())
        return;
    if (value == 0xF0 && step_ != Step::Program) {
        step_ = Step::Ready;
        id_mode_ = false;
        return;
    }
    switch (step_) {
    case Step::Ready:
    case Step::Unlocked:
    case Step::EraseReady:
    case Step::EraseUnlocked:
        if (!unlock_step(step_, addr, value))
            step_ = Step::Ready;
        break;
    case Step::Commanded:
        command(addr, value);
        break;
    case Step::EraseCommanded:
        erase_command(addr, value);
        break;
    case Step::Program:
        if (std::find(stuck_.begin(), stuck_.end(), addr % cells_.size()) == stuck_.end())
            cells_[addr % cells_.size()] &= value;
        step_ = Step::Ready;
        break;
    }
}

void FlashChip::command(uint32_t addr, uint8_t value)
{
    step_ = Step::Ready;
    if (!is_command_address(addr, kFirst))
        return;
    // In product-id mode only the exit (F0, handled above) and a repeated
    // 90 are honoured, as on the real parts.
    if (value == 0x90 && model_.answers_id)
        id_mode_ = true;
    if (id_mode_)
        return;
    if (value == 0xA0)
        step_ = Step::Program;
    if (value == 0x80)
        step_ = Step::EraseReady;
}

void FlashChip::erase_command(uint32_t addr, uint8_t value)
{
    step_ = Step::Ready;
    if (value == 0x10 && is_command_address(addr, kFirst)) {
        start_erase(0, model_.bytes);
    } else if (value == 0x30) {
        const uint32_t sector = (addr % model_.bytes) / model_.sector_bytes;
        start_erase(sector * model_.sector_bytes, model_.sector_bytes);
    }
}

void FlashChip::start_erase(uint32_t begin, uint32_t length)
{
    erase_begin_ = begin;
    erase_length_ = length;
    erase_done_at_ = now_ms_ + erase_ms_;
    if (erase_ms_ == 0 && !erase_never_completes_)
        finish_erase();
}

void FlashChip::finish_erase()
{
    std::fill_n(cells_.begin() + erase_begin_, erase_length_, 0xFF);
    erase_length_ = 0;
}

}  // namespace sim
