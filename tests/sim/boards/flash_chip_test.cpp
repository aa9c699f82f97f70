// The JEDEC flash state machine: command sequences, program, erase timing
// and status, product id, reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/boards/flash_chip.h"

namespace sim {
namespace {

const FlashChipModel kChip{0xBF, 0xB7, 0x10000, 0x1000};

struct Cycle {
    uint32_t addr;
    uint8_t value;
};

void run(FlashChip& chip, const std::vector<Cycle>& cycles)
{
    for (const auto& c : cycles)
        chip.write(c.addr, c.value);
}

FlashChip chip_with(uint8_t fill, unsigned erase_ms = 0, bool never = false)
{
    BoardOptions options;
    options.erase_ms = erase_ms;
    options.erase_never_completes = never;
    FlashChip chip(kChip, options);
    chip.load(std::vector<uint8_t>(kChip.bytes, fill));
    return chip;
}

const std::vector<Cycle> kChipErase{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80},
                                    {0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x10}};

std::vector<Cycle> sector_erase(uint32_t addr)
{
    return {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80}, {0x5555, 0xAA}, {0x2AAA, 0x55}, {addr, 0x30}};
}

// The chip claims to be a part that decodes command addresses on A14-A0, so
// scripts tuned to 29F0x0-style 555/2AA must fail here as they would on it.
TEST(FlashChip, CommandAddressesAreDecodedOnA14ToA0)
{
    struct Case {
        const char* what;
        uint32_t chip_bytes;
        uint32_t first, second;
        bool unlocks;
    };
    const Case cases[] = {
        {"5555/2AAA", 0x10000, 0x5555, 0x2AAA, true},
        {"A15 and up are ignored", 0x10000, 0xD555, 0xAAAA, true},
        {"555/2AA", 0x10000, 0x555, 0x2AA, false},
        {"A14 decoded", 0x10000, 0x1555, 0x2AAA, false},
        {"A13 decoded", 0x10000, 0x5555, 0x0AAA, false},
        {"A12 decoded", 0x10000, 0x4555, 0x2AAA, false},
        {"small chip: 5555/2AAA", 0x2000, 0x5555, 0x2AAA, true},
        {"small chip: wraps to 1555/0AAA", 0x2000, 0x1555, 0x0AAA, true},
        {"small chip: 555/2AA", 0x2000, 0x555, 0x2AA, false},
    };
    for (const auto& c : cases) {
        const FlashChipModel model{0xBF, 0xB5, c.chip_bytes, 0x1000};
        BoardOptions options;
        options.erase_ms = 0;

        FlashChip programmed(model, options);
        programmed.load(std::vector<uint8_t>(c.chip_bytes, 0xCC));
        run(programmed, {{c.first, 0xAA}, {c.second, 0x55}, {c.first, 0xA0}, {0x1234, 0x00}});
        EXPECT_EQ(programmed.read(0x1234), c.unlocks ? 0x00 : 0xCC) << "program, " << c.what;

        FlashChip erased(model, options);
        erased.load(std::vector<uint8_t>(c.chip_bytes, 0x00));
        run(erased, {{c.first, 0xAA},
                     {c.second, 0x55},
                     {c.first, 0x80},
                     {c.first, 0xAA},
                     {c.second, 0x55},
                     {c.first, 0x10}});
        EXPECT_EQ(erased.read(0x0000), c.unlocks ? 0xFF : 0x00) << "chip erase, " << c.what;

        FlashChip identified(model, options);
        run(identified, {{c.first, 0xAA}, {c.second, 0x55}, {c.first, 0x90}});
        EXPECT_EQ(identified.read(0x0001), c.unlocks ? 0xB5 : 0xFF) << "product id, " << c.what;
    }
}

TEST(FlashChip, OnlyTheFullUnlockSequenceProgramsAndProgramOnlyClearsBits)
{
    struct Case {
        const char* what;
        std::vector<Cycle> cycles;
        uint8_t at_1234;  // the cell starts as 0xCC
    };
    const Case cases[] = {
        {"program", {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x1234, 0x0F}}, 0x0C},
        {"a program cannot set bits", {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x1234, 0xFF}}, 0xCC},
        {"a plain write", {{0x1234, 0x00}}, 0xCC},
        {"wrong first address", {{0x5556, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x1234, 0x00}}, 0xCC},
        {"wrong second data", {{0x5555, 0xAA}, {0x2AAA, 0x54}, {0x5555, 0xA0}, {0x1234, 0x00}}, 0xCC},
        {"second cycle missing", {{0x5555, 0xAA}, {0x5555, 0xA0}, {0x1234, 0x00}}, 0xCC},
        {"reset between",
         {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x0000, 0xF0}, {0x5555, 0xA0}, {0x1234, 0x00}},
         0xCC},
        {"one program per sequence",
         {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x0000, 0x00}, {0x1234, 0x00}},
         0xCC},
        {"F0 as program data is data",
         {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x1234, 0xF0}},
         0xC0},
    };
    for (const auto& c : cases) {
        auto chip = chip_with(0xCC);
        run(chip, c.cycles);
        EXPECT_EQ(chip.read(0x1234), c.at_1234) << c.what;
    }
}

TEST(FlashChip, ProductIdModeShowsTheIdsUntilReset)
{
    struct Case {
        const char* what;
        std::vector<Cycle> exit;
    };
    const Case cases[] = {
        {"F0 anywhere", {{0x7777, 0xF0}}},
        {"three-cycle reset", {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xF0}}},
    };
    for (const auto& c : cases) {
        auto chip = chip_with(0x12);
        run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}});
        EXPECT_EQ(chip.read(0x0000), 0xBF) << c.what;
        EXPECT_EQ(chip.read(0x0001), 0xB7) << c.what;
        run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x0000, 0x00}});
        EXPECT_EQ(chip.read(0x0000), 0xBF) << "no program in id mode: " << c.what;
        run(chip, c.exit);
        EXPECT_EQ(chip.read(0x0000), 0x12) << c.what;
        EXPECT_EQ(chip.read(0x0001), 0x12) << c.what;
    }
}

TEST(FlashChip, ImmediateEraseClearsTheChipOrOneSector)
{
    struct Case {
        const char* what;
        std::vector<Cycle> cycles;
        uint32_t erased_begin, erased_end;
    };
    const Case cases[] = {
        {"chip", kChipErase, 0, kChip.bytes},
        {"sector by any address in it", sector_erase(0x3ABC), 0x3000, 0x4000},
        {"last sector", sector_erase(0xFFFF), 0xF000, 0x10000},
    };
    for (const auto& c : cases) {
        auto chip = chip_with(0x00);
        run(chip, c.cycles);
        EXPECT_FALSE(chip.erasing());
        for (uint32_t a = 0; a < kChip.bytes; a += 0x100) {
            const bool erased = a >= c.erased_begin && a < c.erased_end;
            ASSERT_EQ(chip.read(a), erased ? 0xFF : 0x00) << c.what << " at " << std::hex << a;
        }
    }
}

TEST(FlashChip, ARunningEraseTogglesStatusUntilItsTimeHasPassed)
{
    auto chip = chip_with(0x00, 1000);
    chip.tick(5000);
    run(chip, kChipErase);
    ASSERT_TRUE(chip.erasing());

    uint8_t previous = chip.read(0x0000);
    for (int i = 0; i < 6; ++i) {
        const uint8_t status = chip.read(0x0000);
        EXPECT_NE(status, 0xFF);
        EXPECT_EQ(status & 0x80, 0) << "data# polling reads DQ7 = 0 while erasing";
        EXPECT_NE(status & 0x40, previous & 0x40) << "DQ6 toggles on every read";
        previous = status;
    }

    run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x0000, 0x00}});  // ignored while busy
    chip.tick(5999);
    EXPECT_TRUE(chip.erasing());
    chip.tick(6000);
    EXPECT_FALSE(chip.erasing());
    EXPECT_EQ(chip.read(0x0000), 0xFF);
    EXPECT_EQ(chip.read(0x0000), 0xFF) << "status stopped toggling";
}

TEST(FlashChip, AnEraseThatNeverCompletesKeepsReportingBusy)
{
    auto chip = chip_with(0x00, 0, true);
    run(chip, sector_erase(0));
    chip.tick(1'000'000'000);
    EXPECT_TRUE(chip.erasing());
    EXPECT_NE(chip.read(0x0000), 0xFF);
    EXPECT_NE(chip.read(0x0000), 0xFF);
}

TEST(FlashChip, PowerOnLeavesCommandStatesAndEndsAnErase)
{
    auto chip = chip_with(0x00, 1000);
    run(chip, sector_erase(0));
    chip.power_on();
    EXPECT_FALSE(chip.erasing());
    EXPECT_EQ(chip.read(0x0000), 0xFF);

    run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}});
    chip.power_on();
    EXPECT_EQ(chip.read(0x1000), 0x00);
}

TEST(FlashChip, LoadRepeatsAnImageThatDividesTheChipElsePadsIt)
{
    BoardOptions options;
    FlashChip chip(kChip, options);
    chip.load(std::vector<uint8_t>(0x4000, 0x11));
    EXPECT_EQ(chip.read(0xC000), 0x11);
    chip.load(std::vector<uint8_t>(0x3000, 0x22));
    EXPECT_EQ(chip.read(0x2FFF), 0x22);
    EXPECT_EQ(chip.read(0x3000), 0xFF);
    chip.load({});
    EXPECT_EQ(chip.read(0x0000), 0xFF);
}

// The simulator's chip switch: data sheet parts by name, silent chips by
// size, made-up codes; and a chip that ignores the product-id command
// keeps showing its array to the same reads.
TEST(FlashChip, ChosenChipsAnswerTheirCodesOrTheirArray)
{
    struct Case {
        const char* text;
        bool parses;
        FlashChipModel model;
    };
    const Case cases[] = {
        {"39SF010A", true, {0xBF, 0xB5, 0x20000, 0x1000, true}},
        {"39SF020A", true, {0xBF, 0xB6, 0x40000, 0x1000, true}},
        {"39SF040", true, {0xBF, 0xB7, 0x80000, 0x1000, true}},
        {"29F040", true, {0x01, 0xA4, 0x80000, 0x10000, true}},
        {"128", true, {0, 0, 0x20000, 0x1000, false}},
        {"256:12:3f", true, {0x12, 0x3F, 0x40000, 0x1000, true}},
        {"96", false, {}},
        {"4", false, {}},
        {"128:12", false, {}},
        {"128:123:45", false, {}},
        {"39SF080", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FlashChipModel model;
        std::string error;
        ASSERT_EQ(parse_flash_chip(c.text, model, error), c.parses) << error;
        if (!c.parses) {
            EXPECT_NE(error.find(c.text), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(model.bytes, c.model.bytes);
        EXPECT_EQ(model.answers_id, c.model.answers_id);
        FlashChip chip(model, BoardOptions{});
        std::vector<uint8_t> image(model.bytes);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<uint8_t>(i * 7 + 3);
        chip.load(image);
        run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}});
        EXPECT_EQ(chip.read(0x0000), c.model.answers_id ? c.model.maker_id : image[0]);
        EXPECT_EQ(chip.read(0x0001), c.model.answers_id ? c.model.device_id : image[1]);
        run(chip, {{0x0000, 0xF0}});
        EXPECT_EQ(chip.read(0x0001), image[1]);
    }
}

}  // namespace
}  // namespace sim
