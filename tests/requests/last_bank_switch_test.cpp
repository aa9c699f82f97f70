// "Info" on boards that power on in a bank other than their last: one safe
// write of $FF in $8000-$FFFF shows the last bank, whose key the catalogue
// knows, and nothing below $8000 is ever written.
#include "tests/support/simulated_device.h"

#include "requests/cartridge_info_request.h"
#include "catalog/catalogue.h"
#include "catalog/crc32.h"
#include "catalog/user_catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/stream_contents.h"

namespace {

using kestrel_test::SimulatedDevice;

uint32_t lastBankKey(const std::string& nesPath)
{
    std::ifstream in(nesPath, std::ios::binary);
    const std::vector<char> bytes = kestrel_test::stream_contents<std::vector<char>>(in);
    const size_t prg = static_cast<size_t>(static_cast<uint8_t>(bytes.at(4))) * 16384;
    return crc32(bytes.data() + 16 + prg - 8192, 8192);
}

// A user catalogue of one row whose key is `key` (or none at all).
void useCatalogue(const SimulatedDevice& device, int mapper, uint32_t key)
{
    const std::string path = device.folder() + "/cartridges.tsv";
    std::ofstream out(path);
    out << "englishTitle\tyear\tpublisher\tlocalTitle\tboard\tmirroring\tprgCrc\tprgSize\tchrCrc\t"
           "chrSize\tkeyCrc\tmapper\n";
    if (key != 0) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08X", key);
        out << "Late Bank Quest\t1990\tTestworks\t\tboard\t0\t12345678\t131072\t00000000\t0\t" << hex << "\t"
            << mapper << "\n";
    }
    out.close();
    setenv("KESTREL_CATALOG", path.c_str(), 1);
    ASSERT_TRUE(loadUserCatalogue("").empty());
}

class LastBankSwitchTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        unsetenv("KESTREL_CATALOG");
        loadUserCatalogue("");
    }
};

struct Board {
    const char* mapper;
    const char* prg;
    const char* chr;
};

TEST_F(LastBankSwitchTest, BoardsThatPowerOnElsewhereAreFoundAfterOneSafeWrite)
{
    const Board boards[] = {
        {"7", "128K", "0"},     // AxROM
        {"34", "128K", "8K"},   // BNROM
        {"66", "128K", "32K"},  // GxROM
        {"11", "128K", "64K"},  // Color Dreams
        {"58", "128K", "64K"},  // address-latch multicarts
        {"227", "256K", "0"},  {"242", "256K", "0"}, {"212", "128K", "64K"},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE(b.mapper);
        SimulatedDevice device;
        const std::string cart = device.make_cart({"--mapper", b.mapper, "--prg", b.prg, "--chr", b.chr});
        ASSERT_FALSE(cart.empty()) << device.error();
        useCatalogue(device, std::atoi(b.mapper), lastBankKey(cart));
        ASSERT_TRUE(device.mount(cart)) << device.error();

        const CartridgeInfo info = identifyCartridge(false);

        ASSERT_EQ(info.status, CartridgeInfo::Status::Found);
        EXPECT_GE(info.foundAfterWriteAt, 0x8000);
        EXPECT_TRUE(cartridgeInfoLines(info).join('\n').contains("switched the board to its last bank"));
        EXPECT_EQ(device.stat("cpu_writes_below_8000"), 0);
        EXPECT_GE(device.stat("sectors/0E05"), 1);
    }
}

TEST_F(LastBankSwitchTest, NoWriteWhenThePowerOnBankIsKnownAndNothingLowWhenNothingIsFound)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "2", "--prg", "128K", "--chr", "0"});
    ASSERT_FALSE(cart.empty()) << device.error();
    useCatalogue(device, 2, lastBankKey(cart));
    ASSERT_TRUE(device.mount(cart)) << device.error();

    const CartridgeInfo known = identifyCartridge(false);
    EXPECT_EQ(known.status, CartridgeInfo::Status::Found);
    EXPECT_EQ(known.foundAfterWriteAt, -1);
    EXPECT_EQ(device.stat("sectors/0E05"), -1);

    useCatalogue(device, 2, 0);
    EXPECT_EQ(identifyCartridge(false).status, CartridgeInfo::Status::Unknown);
    EXPECT_GE(device.stat("sectors/0E05"), 1);
    EXPECT_EQ(device.stat("cpu_writes_below_8000"), 0);
}

}  // namespace
