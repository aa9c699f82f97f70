// What the probe promises whatever the board: the bus refuses writes below
// $8000 and the unlock values, CHR RAM keeps its bytes, the board is put
// back, the JSON has exactly its fields, and writes below $8000 happen only
// when allowed and never reach $6000-$7FFF.
#include "tests/support/simulated_device.h"

#include "requests/cartridge_probe_request.h"
#include "device/commands.h"
#include "device/device_ops.h"
#include "device/volume.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

using kestrel_test::SimulatedDevice;

std::string mountCart(SimulatedDevice& device, const std::vector<std::string>& cart,
                      const std::vector<std::string>& options = {})
{
    const std::string path = device.make_cart(cart);
    EXPECT_FALSE(path.empty()) << device.error();
    EXPECT_TRUE(device.mount(path, options)) << device.error();
    return path;
}

TEST(ProbeBus, RefusesLowWritesAndUnlockValuesWithoutSendingThem)
{
    SimulatedDevice device;
    mountCart(device, {"--mapper", "2", "--prg", "128K", "--chr", "0"});
    ASSERT_TRUE(find_device("NES"));
    ASSERT_NE(device_init(0), 0);
    ProbeBus bus(false);
    EXPECT_FALSE(bus.writeCpu(0x6000, 0x01));
    EXPECT_FALSE(bus.writeCpu(0x7FFF, 0x01));
    EXPECT_FALSE(bus.writeCpu(0x4020, 0x01));
    EXPECT_FALSE(bus.writeCpu(0xD555, 0xAA));
    EXPECT_FALSE(bus.writeCpu(0xAAAA, 0x55));
    EXPECT_FALSE(bus.writePpu(0x1555, 0xAA));
    EXPECT_EQ(device.stat("sectors/0E05"), -1);
    EXPECT_EQ(device.stat("sectors/0E08"), -1);
    EXPECT_TRUE(bus.writeCpu(0x8000, 0x01));
    EXPECT_EQ(device.stat("sectors/0E05"), 1);
    EXPECT_TRUE(bus.writes().size() == 1 && bus.writes()[0].address == 0x8000);
    // With the switch, $6000-$7FFF stays shut until the probe has seen that
    // no save RAM answers there.
    ProbeBus allowed(true);
    EXPECT_TRUE(allowed.writeCpu(0x5000, 0x01));
    EXPECT_FALSE(allowed.writeCpu(0x6000, 0x01));
    EXPECT_FALSE(allowed.writeCpu(0x7FFF, 0x01));
    allowed.openSaveArea();
    EXPECT_TRUE(allowed.writeCpu(0x6000, 0x01));
    EXPECT_EQ(device.stat("cpu_writes_below_8000"), 2);
    ProbeBus refused(false);
    refused.openSaveArea();
    EXPECT_FALSE(refused.writeCpu(0x6000, 0x01));
}

// CHR RAM holds what it held, and the latch shows the banks it showed: a
// dump or a game run after the probe starts from the same board.
TEST(Probe, LeavesChrRamAndBanksAsFound)
{
    for (const char* mapper : {"2", "7", "1", "4"}) {
        SCOPED_TRACE(mapper);
        SimulatedDevice device;
        mountCart(device, {"--mapper", mapper, "--prg", "128K", "--chr", "0"});
        ASSERT_TRUE(find_device("NES"));
        ASSERT_NE(device_init(0), 0);
        // Something other than the power-on zeros, so that a byte left
        // flipped shows.
        for (int a = 0; a < 64; ++a) {
            const int address = a;
            const int value = (a * 37 + 11) & 0xFF;
            if (value != 0x55 && value != 0xAA)
                device_ops.write_ppu(&address, &value, 1);
        }
        std::array<uint8_t, 0x2000> before{};
        std::array<uint8_t, 0x8000> prgBefore{};
        ASSERT_EQ(device_ops.read_ppu(0, before.data(), before.size()), 0x2000);
        ASSERT_EQ(device_ops.read_cpu(0x8000, prgBefore.data(), prgBefore.size()), 0x8000);

        const CartridgeProbe probe = probeCartridge(false, false);
        ASSERT_EQ(probe.status, CartridgeProbe::Status::Done);
        EXPECT_TRUE(probe.result.restored);
        EXPECT_TRUE(cartridgeProbeLines(probe).join('\n').contains(
            "The board shows the banks it showed before the probe."));

        std::array<uint8_t, 0x2000> after{};
        std::array<uint8_t, 0x8000> prgAfter{};
        ASSERT_EQ(device_ops.read_ppu(0, after.data(), after.size()), 0x2000);
        ASSERT_EQ(device_ops.read_cpu(0x8000, prgAfter.data(), prgAfter.size()), 0x8000);
        EXPECT_EQ(before, after);
        EXPECT_EQ(prgBefore, prgAfter);
    }
}

TEST(Probe, JsonHoldsExactlyItsFields)
{
    SimulatedDevice device;
    mountCart(device, {"--mapper", "66", "--prg", "128K", "--chr", "32K"});
    const CartridgeProbe probe = probeCartridge(false, false);
    ASSERT_EQ(probe.status, CartridgeProbe::Status::Done);
    const QJsonObject top = QJsonDocument::fromJson(cartridgeProbeJson(probe.result).toUtf8()).object();
    EXPECT_EQ(top.keys(), (QStringList{"candidates", "chr_ram", "chr_size", "confidence", "mapper",
                                       "prg_size", "submapper"}));
    EXPECT_EQ(top["mapper"].toInt(), 66);
    EXPECT_EQ(top["prg_size"].toInt(), 131072);
    EXPECT_EQ(top["chr_size"].toInt(), 32768);
    EXPECT_FALSE(top["chr_ram"].toBool());
    EXPECT_TRUE(top["submapper"].isNull());
    // GxROM is answered "medium": a multicart of one size looks the same.
    EXPECT_EQ(top["confidence"].toString(), "medium");
    const QJsonObject first = top["candidates"].toArray().first().toObject();
    EXPECT_EQ(first.keys(),
              (QStringList{"chr_ram", "chr_size", "confidence", "mapper", "prg_size", "submapper"}));
}

// With the switch the MMC5's registers at $5100-$5120 are tried; nothing
// lands in $6000-$7FFF even then, where the MMC5's save RAM answers.
TEST(Probe, LowWritesOnlyWhenAllowedAndNeverInSaveRam)
{
    SimulatedDevice device;
    const std::string log = device.folder() + "/writes.log";
    mountCart(device, {"--mapper", "5", "--prg", "512K", "--chr", "256K"}, {"--write-log", log});
    const CartridgeProbe without = probeCartridge(false, false);
    ASSERT_EQ(without.status, CartridgeProbe::Status::Done);
    EXPECT_NE(without.result.candidates.front().mapper, 5);
    EXPECT_EQ(device.stat("cpu_writes_below_8000"), 0);

    const CartridgeProbe with = probeCartridge(false, true);
    ASSERT_EQ(with.status, CartridgeProbe::Status::Done);
    EXPECT_EQ(with.result.candidates.front().mapper, 5);
    EXPECT_EQ(with.result.candidates.front().prgSize, 512u * 1024);
    EXPECT_EQ(with.result.candidates.front().chrSize, 256u * 1024);
    EXPECT_GT(device.stat("cpu_writes_below_8000"), 0);
    EXPECT_TRUE(cartridgeProbeLines(with).join('\n').contains("Writes below $8000 were allowed."));
    ASSERT_TRUE(device.unmount());
    std::ifstream in(log);
    std::string bus, address, value;
    while (in >> bus >> address >> value) {
        const bool saveRamArea = bus == "cpu" && address >= "6000" && address < "8000";
        EXPECT_FALSE(saveRamArea) << address;
    }
}

}  // namespace
