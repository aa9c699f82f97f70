// The job engine by itself, without Qt and without a device: a script run
// through the host on a cartridge held in memory, where every 256-byte block
// differs, so that a wrong bank shows in a byte-for-byte comparison. The same
// program runs on Linux and, built for Windows, under Wine.
#include "jobs/engine/job_state.h"
#include "jobs/engine/script_host.h"
#include "jobs/engine/script_natives.h"

#include "device/device_ops.h"
#include "tests/device/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>

namespace {

// The pattern from block `first` on, so that PRG and CHR differ too.
Bytes patternedFrom(size_t first, size_t size)
{
    const Bytes all = patterned(first * 256 + size);
    return Bytes(all.begin() + static_cast<std::ptrdiff_t>(first * 256), all.end());
}

// CNROM: 32 KiB of PRG at $8000; a write to $8000-$FFFF chooses one of four
// 8 KiB CHR banks for the PPU's $0000-$1FFF.
struct MemoryCartridge {
    Bytes prg = patterned(32768);
    Bytes chr = patternedFrom(1, 32768);
    int chrBank = 0;
    int writes = 0;
    int programs = 0;
};

MemoryCartridge* cartridge = nullptr;

int32_t readCpu(int address, uint8_t* out, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i) {
        const int at = (address + static_cast<int>(i)) & 0xFFFF;
        out[i] = at >= 0x8000 ? cartridge->prg[static_cast<size_t>(at - 0x8000)] : 0xFF;
    }
    return static_cast<int32_t>(length);
}

int32_t readPpu(int address, uint8_t* out, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i)
        out[i] = cartridge->chr[static_cast<size_t>(cartridge->chrBank * 0x2000 + ((address + i) & 0x1FFF))];
    return static_cast<int32_t>(length);
}

int32_t writeCpu(const int* addresses, const int* values, int count)
{
    for (int i = 0; i < count; ++i, ++cartridge->writes)
        if ((addresses[i] & 0xFFFF) >= 0x8000)
            cartridge->chrBank = values[i] & 3;
    return count;
}

int32_t writeOther(const int*, const int*, int count)
{
    ++cartridge->writes;
    return count;
}

int32_t program(int, const uint8_t*, int length)
{
    ++cartridge->programs;
    return length;
}

// Writes down what the run says: its source texts with their arguments.
struct Lines : JobReport {
    std::vector<std::string> said;
    int progressReports = 0;

    void line(const JobText& text) override { said.push_back(shown(text)); }
    void failure(const JobText& text) override { said.push_back("! " + shown(text)); }
    void progress(int32_t, int32_t) override { ++progressReports; }

    static std::string shown(const JobText& text)
    {
        std::string line = text.text;
        for (const std::string& arg : text.args)
            line += " [" + arg + "]";
        return line;
    }
};

class JobEngine : public ::testing::Test {
protected:
    JobEngine()
    {
        cartridge = &cart;
        saved = device_ops;
        device_ops = DeviceOps{readCpu, readPpu, writeOther, writeCpu, writeOther, program, program, program};
        state.libraryFolder = folder.make_dir("program/lib");
        folder.make_dir("scripts");
    }
    ~JobEngine() override
    {
        device_ops = saved;
        cartridge = nullptr;
    }

    void writeText(const std::string& name, const std::string& text)
    {
        std::ofstream(folder.file(name), std::ios::binary) << text;
    }

    void prepare(JobKind kind, const std::string& script)
    {
        writeText("scripts/3.nut", script);
        state.kind = kind;
        state.scriptPath = folder.file("scripts/3.nut");
        state.prgSize = 32768;
        state.chrSize = 32768;
        state.clearRun();
        state.imageSize = 16 + 65536;
        state.buffer.assign(static_cast<size_t>(state.imageSize), 0);
    }

    TempDir folder;
    MemoryCartridge cart;
    DeviceOps saved{};
    std::atomic<bool> cancel{false};
    Lines lines;
    JobState state{cancel, lines};
};

// The host runs the script's entry points with the natives of a dump, the
// script takes a helper from the program's library, and the image holds the
// cartridge, PRG then CHR, bank by bank.
TEST_F(JobEngine, DumpThroughTheHostGivesTheCartridgeByteForByte)
{
    writeText("program/lib/cnrom.nut", "function chr_bank(d, bank) { cpu_write(d, 0x8000 + bank, bank) }\n");
    prepare(JobKind::DumpRom, "include(\"lib/cnrom.nut\");\n"
                              "function cpu_dump(d, prg, same) { cpu_read(d, 0x8000, prg) }\n"
                              "function ppu_dump(d, chr, same) {\n"
                              "  for (local bank = 0; bank < chr / 0x2000; ++bank) {\n"
                              "    chr_bank(d, bank); ppu_read(d, 0, 0x2000)\n"
                              "  }\n"
                              "}\n");

    ASSERT_TRUE(run_job_script(state));

    EXPECT_EQ(lines.said, std::vector<std::string>({"Start dump PRG...", "Dump PRG finish.",
                                                    "Start dump CHR...", "Dump CHR finish."}));
    EXPECT_EQ(state.prgDone, 32768);
    EXPECT_EQ(state.chrDone, 32768);
    EXPECT_TRUE(std::equal(cart.prg.begin(), cart.prg.end(), state.buffer.begin() + 16));
    EXPECT_TRUE(std::equal(cart.chr.begin(), cart.chr.end(), state.buffer.begin() + 16 + 32768));
    EXPECT_FALSE(state.deviceFault);
    EXPECT_EQ(lines.progressReports, 5);
}

// Misuse reaches the console through the report, in the host's words, and
// a chip that names no known part stops a flash before anything is erased,
// with a verdict the job can offer to get round.
TEST_F(JobEngine, FailuresAreSaidAndAFlashIsRefusedBeforeItsErase)
{
    prepare(JobKind::DumpRom, "function cpu_dump(d, prg, same) { cpu_read(d, 0x8000, 1.5) }\n");
    EXPECT_FALSE(run_job_script(state));
    EXPECT_EQ(lines.said.at(1), "! The mapper script failed: %1 [argument type error]");

    lines.said.clear();
    prepare(JobKind::FlashRom, "function cpu_erase(d, prg, same) {\n"
                               "  prg_chip(d, 0x12, 0x34, 0x8000); cpu_write_flash(d, 0xD555, 0xAA)\n"
                               "}\n"
                               "function cpu_flash(d, prg, same) { prg_flash(d, 0x8000, prg) }\n"
                               "function ppu_erase(d, chr, same) {}\n"
                               "function ppu_flash(d, chr, same) { chr_flash(d, 0, chr) }\n");
    EXPECT_FALSE(run_job_script(state));
    EXPECT_TRUE(state.flashRefused);
    EXPECT_TRUE(state.unknownChipRefused);
    EXPECT_EQ(state.flashStage, FlashStage::Untouched);
    EXPECT_EQ(cart.programs, 0);
    EXPECT_EQ(lines.said.back(), "! Flash this cartridge only if you know that it is rewritable, and confirm "
                                 "that you want to.");
}

// A script outside the library's reach is refused by include(), on every
// system's idea of an absolute path.
TEST_F(JobEngine, IncludeStaysInsideItsFolders)
{
    writeText("secret.nut", "SECRET <- 1;\n");
    for (const char* name : {"../secret.nut", "lib/../../secret.nut", "C:/secret.nut", "/secret.nut",
                             "lib\\\\..\\\\secret.nut"}) {
        SCOPED_TRACE(name);
        lines.said.clear();
        prepare(JobKind::DumpRom,
                std::string("include(\"") + name + "\");\nfunction cpu_dump(d, prg, same) {}\n");
        EXPECT_FALSE(run_job_script(state));
        ASSERT_FALSE(lines.said.empty());
        EXPECT_NE(lines.said.front().find("include("), std::string::npos) << lines.said.front();
    }
}

}  // namespace
