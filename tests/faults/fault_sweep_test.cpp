// Every job kind under every single fault of the simulated device, at every
// device operation the job reaches. A job may fail under a fault; it may
// never report success with a wrong file, save RAM, cartridge or firmware. A failed
// dump or RAM read also leaves no file behind.
//
// The command-line jobs run kestrel-cli as a user would; the update runs the
// window's procedure in this process with its waits shortened, since the
// simulator needs no time to restart or erase.
#include "tests/cli/cli_process.h"
#include "fault_sweep.h"

#include "device/firmware_update.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fault_sweep::Fault;
using fault_sweep::SweepResult;
using fault_sweep::SweptJob;
using kestrel_test::SimulatedDevice;
using namespace cli_test;

const Fault kAllFaults[] = {Fault::FailWrites, Fault::EmptyReads, Fault::ShortReads, Fault::VanishAfter};

Bytes pattern(size_t size, uint8_t seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + seed + (i >> 9));
    return bytes;
}

bool exists(const std::string& path)
{
    return std::ifstream(path).good();
}

std::string transcriptOf(const CliRun& run)
{
    return "exit " + std::to_string(run.exitCode) + "\n" + run.out + run.err;
}

class FaultSweep : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override { unsetenv("KESTREL_CATALOG"); }

    std::string path(const std::string& name) const { return device.folder() + "/" + name; }

    // Sweeps the job and fails with every violation found; prints how many
    // configurations were swept.
    void expectRuleHolds(const SweptJob& job)
    {
        const SweepResult result = fault_sweep::sweep(device, job, GetParam());
        std::printf("%s: %d fault configurations swept, %d of them ended in success\n",
                    fault_sweep::switchName(GetParam()), result.configurations, result.succeeded);
        RecordProperty("configurations", result.configurations);
        EXPECT_GT(result.configurations, 0);
        for (const std::string& violation : result.violations)
            ADD_FAILURE() << violation;
    }

    SimulatedDevice device;
};

// The MMC1 board: bank switching by serial writes on both buses and battery
// RAM, so every job kind but the flash has many operations to fault.
std::string makeMmc1(SimulatedDevice& device)
{
    return device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"}, "mmc1.nes");
}

using DumpSweep = FaultSweep;

TEST_P(DumpSweep, SuccessMeansTheFileIsTheCartridge)
{
    SweptJob job;
    job.cart = makeMmc1(device);
    ASSERT_FALSE(job.cart.empty()) << device.error();
    const Bytes rom = romOf(readFile(job.cart));
    const std::string out = path("dump.nes");
    job.prepare = [&] { std::remove(out.c_str()); };
    job.run = [&](std::string& transcript) {
        const CliRun run =
            runCli({"dump", "--mapper", "1", "--prg", "128K", "--chr", "32K", QString::fromStdString(out)});
        transcript = transcriptOf(run);
        return run.exitCode == 0;
    };
    job.wrongAfterFailure = [&]() -> std::string { return exists(out) ? "it left a file behind" : ""; };
    job.wrongResult = [&](const SimulatedDevice&) -> std::string {
        const Bytes dumped = readFile(out);
        if (dumped.size() != rom.size() + 16)
            return "the file is " + std::to_string(dumped.size()) + " bytes";
        return romOf(dumped) == rom ? "" : "the file's PRG and CHR differ from the cartridge";
    };
    expectRuleHolds(job);
}

using ReadRamSweep = FaultSweep;

TEST_P(ReadRamSweep, SuccessMeansTheFileIsTheSaveRam)
{
    SweptJob job;
    job.cart = makeMmc1(device);
    ASSERT_FALSE(job.cart.empty()) << device.error();
    const std::string sav = path("battery.sav");
    const Bytes ram = pattern(8192, 5);
    const std::string out = path("read.sav");
    job.mountOptions = {"--sav", sav};
    job.prepare = [&] {
        writeFile(sav, ram);
        std::remove(out.c_str());
    };
    job.run = [&](std::string& transcript) {
        const CliRun run = runCli({"read-ram", "--mapper", "1", "--ram", "8K", QString::fromStdString(out)});
        transcript = transcriptOf(run);
        return run.exitCode == 0;
    };
    job.wrongAfterFailure = [&]() -> std::string { return exists(out) ? "it left a file behind" : ""; };
    job.wrongResult = [&](const SimulatedDevice&) -> std::string {
        return readFile(out) == ram ? "" : "the file is not the save RAM";
    };
    expectRuleHolds(job);
}

using WriteRamSweep = FaultSweep;

TEST_P(WriteRamSweep, SuccessMeansTheSaveRamHoldsTheFile)
{
    SweptJob job;
    job.cart = makeMmc1(device);
    ASSERT_FALSE(job.cart.empty()) << device.error();
    const std::string sav = path("battery.sav");
    const std::string in = path("new.sav");
    const Bytes wanted = pattern(8192, 77);
    writeFile(in, wanted);
    job.mountOptions = {"--sav", sav};
    job.prepare = [&] { writeFile(sav, pattern(8192, 3)); };
    job.run = [&](std::string& transcript) {
        const CliRun run = runCli({"write-ram", "--mapper", "1", "--ram", "8K", QString::fromStdString(in)});
        transcript = transcriptOf(run);
        return run.exitCode == 0;
    };
    // The simulator writes its battery RAM back at unmount, also after the
    // device vanished.
    job.wrongResult = [&](const SimulatedDevice&) -> std::string {
        return readFile(sav) == wanted ? "" : "the save RAM does not hold the file";
    };
    expectRuleHolds(job);
}

// What a flash chip of `bytes` holds when it holds `area`: the area repeated,
// as a smaller image appears at every mirror of the chip, summed as the
// simulator's final counters show it.
std::string flashChipSum(const Bytes& area, uint64_t bytes)
{
    uLong crc = crc32_z(0, nullptr, 0);
    for (uint64_t done = 0; !area.empty() && done < bytes; done += area.size())
        crc = crc32_z(crc, area.data(), static_cast<size_t>(std::min<uint64_t>(area.size(), bytes - done)));
    char text[64];
    std::snprintf(text, sizeof text, "{\"bytes\": %llu, \"crc32\": \"%08lX\"}",
                  static_cast<unsigned long long>(bytes), crc);
    return text;
}

uint64_t flashChipBytes(const std::string& json, const std::string& chip)
{
    const std::string key = "\"" + chip + "\": {\"bytes\": ";
    const size_t at = json.find(key);
    return at == std::string::npos ? 0 : std::stoull(json.substr(at + key.size()));
}

using FlashSweep = FaultSweep;

// The rewritable NROM board with a 32 KiB and an 8 KiB chip, which the image
// fills exactly: few operations, and every step of a flash (flash key,
// unlock addresses, both erases and their waits, both programs). The
// cartridge holds another image before, so a flash that did nothing shows.
TEST_P(FlashSweep, SuccessMeansTheCartridgeHoldsTheImage)
{
    SweptJob job;
    job.cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "1"}, "before.nes");
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "2"}, "image.nes");
    ASSERT_FALSE(job.cart.empty() || image.empty()) << device.error();
    const Bytes rom = romOf(readFile(image));
    const Bytes prg(rom.begin(), rom.begin() + 32768);
    const Bytes chr(rom.begin() + 32768, rom.end());
    job.mountOptions = {"--board", "flash-nrom", "--erase-ms", "0"};
    job.prepare = [] {};
    std::string said;
    job.run = [&](std::string& transcript) {
        const CliRun run = runCli({"flash", QString::fromStdString(image)});
        transcript = transcriptOf(run);
        said = transcript;
        return run.exitCode == 0;
    };
    // A flash that stopped once its script had started says what the
    // cartridge holds now, so that the user knows to flash again.
    job.wrongAfterFailure = [&]() -> std::string {
        if (said.find("Start erase PRG...") == std::string::npos)
            return {};
        for (const char* state :
             {"Nothing was erased or written: the cartridge holds what it held before.",
              "The erase did not finish: the cartridge may be partly erased",
              "The cartridge is erased and holds nothing of the file", "The cartridge is partly written",
              "The whole file was sent, but the cartridge could not be read back"})
            if (said.find(state) != std::string::npos)
                return {};
        return "it did not say what the cartridge holds:\n" + said;
    };
    job.wrongResult = [&](const SimulatedDevice& mounted) -> std::string {
        const std::string json = mounted.stats_json();
        for (const auto& [chip, area] : {std::pair<const char*, const Bytes&>{"prg", prg}, {"chr", chr}}) {
            const std::string wanted = "\"" + std::string(chip) + "\": " + flashChipSum(area, flashChipBytes(json, chip));
            if (json.find(wanted) == std::string::npos)
                return std::string("the ") + chip + " flash does not hold the image (" + wanted + " wanted)\n" + json;
        }
        return {};
    };
    expectRuleHolds(job);
}

// The checksums as the simulator's counters show them: "1A2B 3C4D ...".
std::string checksumText(const Bytes& table)
{
    std::string text;
    for (size_t k = 0; k + 1 < table.size(); k += 2) {
        char hex[6];
        std::snprintf(hex, sizeof hex, k == 0 ? "%04X" : " %04X", table[k] | table[k + 1] << 8);
        text += hex;
    }
    return text;
}

std::string jsonText(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\": \"");
    if (at == std::string::npos)
        return {};
    const size_t from = at + key.size() + 5;
    return json.substr(from, json.find('"', from) - from);
}

std::string makeFirmwareImage(SimulatedDevice& device, const std::string& version)
{
    const std::string out = device.folder() + "/" + version + ".bin";
    const std::string command = std::string(SimulatedDevice::executable()) + " make-firmware --version " +
                                version + " --out '" + out + "' >/dev/null";
    return std::system(command.c_str()) == 0 ? out : std::string();
}

using UpdateSweep = FaultSweep;

// A FW301 device updated with an image that differs from what it holds in
// its first and last block: the block that names the version, and one after
// the blocks that are already right. Every step of the procedure is there,
// and the sweep stays short.
TEST_P(UpdateSweep, SuccessMeansTheDeviceRunsTheNewFirmware)
{
    const std::string older = makeFirmwareImage(device, "FW301");
    const std::string newer = makeFirmwareImage(device, "FW302");
    ASSERT_FALSE(older.empty() || newer.empty());
    Bytes image = readFile(older);
    Bytes table = readFile(older + ".checksums");
    const Bytes newImage = readFile(newer);
    const Bytes newTable = readFile(newer + ".checksums");
    ASSERT_EQ(image.size(), kFirmwareImageSize);
    ASSERT_EQ(table.size(), kFirmwareChecksumTableSize);
    for (const uint32_t block : {0u, kFirmwareBlocks - 1}) {
        std::copy_n(newImage.begin() + block * kFirmwareBlockSize, kFirmwareBlockSize,
                    image.begin() + block * kFirmwareBlockSize);
        std::copy_n(newTable.begin() + 2 * block, 2, table.begin() + 2 * block);
    }
    const std::string wantedChecksums = checksumText(table);

    SweptJob job;
    job.cart = makeMmc1(device);
    ASSERT_FALSE(job.cart.empty()) << device.error();
    job.mountOptions = {"--firmware", "FW301"};
    job.prepare = [] {};
    job.run = [&](std::string& transcript) {
        FirmwareImage firmware = firmware_image_from(image, table);
        FirmwareUpdateTiming noWaits;
        noWaits.restartWaitMs = 0;
        noWaits.eraseWaitMs = 0;
        const FirmwareUpdateOutcome outcome = run_firmware_update(firmware, {}, noWaits);
        transcript = "outcome " + std::to_string(static_cast<int>(outcome));
        return firmware_update_succeeded(outcome);
    };
    job.wrongResult = [&](const SimulatedDevice& mounted) -> std::string {
        const std::string json = mounted.stats_json();
        const std::string running = jsonText(json, "firmware_running");
        if (running != "NES_PCB02_FW302")
            return "the device runs \"" + running + "\"";
        if (jsonText(json, "firmware_checksums") != wantedChecksums)
            return "the firmware flash does not hold the image";
        return {};
    };
    expectRuleHolds(job);
}

std::string faultName(const ::testing::TestParamInfo<Fault>& info)
{
    std::string name = fault_sweep::switchName(info.param) + 2;
    for (char& c : name)
        c = c == '-' ? '_' : c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, DumpSweep, ::testing::ValuesIn(kAllFaults), faultName);
INSTANTIATE_TEST_SUITE_P(EverySwitch, ReadRamSweep, ::testing::ValuesIn(kAllFaults), faultName);
INSTANTIATE_TEST_SUITE_P(EverySwitch, WriteRamSweep, ::testing::ValuesIn(kAllFaults), faultName);
INSTANTIATE_TEST_SUITE_P(EverySwitch, FlashSweep, ::testing::ValuesIn(kAllFaults), faultName);
INSTANTIATE_TEST_SUITE_P(EverySwitch, UpdateSweep, ::testing::ValuesIn(kAllFaults), faultName);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
