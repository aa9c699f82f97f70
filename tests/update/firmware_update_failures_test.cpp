// The firmware update procedure itself (run_firmware_update) against a
// mounted simulated device, one fault at a time at the steps where an update
// can go wrong: what it reports, and what the device then runs. The waits are
// shortened; the simulator restarts and erases at once.
#include "device/firmware_update.h"
#include "device/commands.h"
#include "tests/support/simulated_device.h"
#include "device/volume.h"
#include "tests/support/stream_contents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using kestrel_test::SimulatedDevice;
using Bytes = std::vector<uint8_t>;

constexpr auto readFile = &kestrel_test::file_contents<Bytes>;

std::string jsonText(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\": \"");
    if (at == std::string::npos)
        return {};
    const size_t from = at + key.size() + 5;
    return json.substr(from, json.find('"', from) - from);
}

class FirmwareUpdateFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
        ASSERT_FALSE(cart.empty()) << device.error();
        const std::string path = device.folder() + "/fw302.bin";
        const std::string command = std::string(SimulatedDevice::executable()) +
                                    " make-firmware --version FW302 --out '" + path + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        image = firmware_image_from(readFile(path), readFile(path + ".checksums"));
        ASSERT_TRUE(image.present());
    }

    FirmwareUpdateOutcome update()
    {
        FirmwareUpdateTiming noWaits;
        noWaits.restartWaitMs = 0;
        noWaits.eraseWaitMs = 0;
        return run_firmware_update(image, {}, noWaits);
    }

    // What the device runs, as the simulator left it at unmount.
    std::string running() const { return jsonText(device.stats_json(), "firmware_running"); }

    SimulatedDevice device;
    std::string cart;
    FirmwareImage image;
};

// The numbers count the device operations of a whole update of a FW301
// device with this image: command batch 1 is save_version, 9 begin_update,
// 203 the write_mode that withdraws the boot request at the end, 205 the
// final restart; read 105 is the read_mode before that withdrawal.
// Operations 306 to 311 withdraw the boot request and restart, 312 reads the
// version after the restart. (kestrel-cli looks for the device once more
// before it starts, so there each read comes one later.)
TEST_F(FirmwareUpdateFailures, SuccessOnlyWhenTheDeviceRunsTheNewFirmware)
{
    struct Case {
        const char* name;
        std::vector<std::string> fault;
        FirmwareUpdateOutcome outcome;
        const char* runningAfter;
    };
    const Case cases[] = {
        {"no fault", {}, FirmwareUpdateOutcome::Updated, "NES_PCB02_FW302"},
        {"save_version not written",
         {"--fail-writes", "1"},
         FirmwareUpdateOutcome::BootModeRefused,
         "NES_PCB02_FW301"},
        {"begin_update not written",
         {"--fail-writes", "9"},
         FirmwareUpdateOutcome::BootModeRefused,
         "BOOT0301_DEVSIM"},
        {"boot request not withdrawn",
         {"--fail-writes", "203"},
         FirmwareUpdateOutcome::NotRestarted,
         "BOOT0301_DEVSIM"},
        {"final restart not written",
         {"--fail-writes", "205"},
         FirmwareUpdateOutcome::NotRestarted,
         "BOOT0301_DEVSIM"},
        {"mode word read empty at the end",
         {"--empty-reads", "105"},
         FirmwareUpdateOutcome::NotRestarted,
         "BOOT0301_DEVSIM"},
        {"device gone before the restart",
         {"--vanish-after", "306"},
         FirmwareUpdateOutcome::NotRestarted,
         "BOOT0301_DEVSIM"},
        {"device gone before its version is read again",
         {"--vanish-after", "311"},
         FirmwareUpdateOutcome::NotRestarted,
         "NES_PCB02_FW302"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = {"--firmware", "FW301"};
        options.insert(options.end(), c.fault.begin(), c.fault.end());
        ASSERT_TRUE(device.mount(cart, options)) << device.error();
        EXPECT_EQ(static_cast<int>(update()), static_cast<int>(c.outcome));
        ASSERT_TRUE(device.unmount()) << device.error();
        EXPECT_EQ(running(), c.runningAfter);
    }
}

// A device sent into its boot loader without a saved application version
// (as a program that did not check save_version's result could leave it) is
// still brought back by an update: the image to write is known.
TEST_F(FirmwareUpdateFailures, BootLoaderWithoutASavedVersionIsRecovered)
{
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();
    ASSERT_TRUE(find_device("NES"));
    ASSERT_TRUE(enter_boot_mode());
    ASSERT_NE(restart_device(), 0);
    uint8_t version[kVersionLength] = {};
    ASSERT_TRUE(read_version(version, sizeof version));
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(version), 4), "BOOT");

    EXPECT_EQ(static_cast<int>(update()), static_cast<int>(FirmwareUpdateOutcome::Updated));
    ASSERT_TRUE(device.unmount()) << device.error();
    EXPECT_EQ(running(), "NES_PCB02_FW302");
}

}  // namespace
