// UpdateThread against a mounted simulated device, with a make-firmware
// image given to the thread: what it reports, what reaches the device (the
// simulator's counters), the version the device reports afterwards, and the
// image, which must be as stored after every run.
#include "update_test_support.h"

#include "device/device_lock.h"
#include "device/firmware_image_check.h"
#include "jobs/famicom_thread.h"

#include "requests/cartridge_info_request.h"

#include <QSemaphore>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace {

using namespace update_test;
using kestrel_test::SimulatedDevice;

class UpdateThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
        ASSERT_FALSE(cart.empty()) << device.error();
        imagePath = makeFirmware(device, "FW302");
        ASSERT_FALSE(imagePath.empty());
        image = loadFirmware(imagePath);
        ASSERT_TRUE(image.present());
        thread.setImage(image);
    }

    // Sectors of one command the device took; none at all is 0.
    int64_t sent(const std::string& command) const
    {
        const int64_t n = device.stat("sectors/" + command);
        return n < 0 ? 0 : n;
    }

    void mount(const std::vector<std::string>& options)
    {
        ASSERT_TRUE(device.mount(cart, options)) << device.error();
    }

    // A finished run: the end message is the last line, preceded by the
    // final set_progress(1, 1) and followed by exactly one result.
    static void expectEnd(const UpdateReport& r, const char* message, int result)
    {
        ASSERT_FALSE(r.lines.isEmpty());
        EXPECT_EQ(r.lines.last().toStdString(), message);
        ASSERT_FALSE(r.progress.empty());
        EXPECT_EQ(r.progress.back(), (std::pair<int, int>{1, 1}));
        EXPECT_EQ(r.results, std::vector<int>{result});
        EXPECT_TRUE(r.imageRestored);
    }

    SimulatedDevice device;
    std::string cart;
    std::string imagePath;
    FirmwareImage image;
    UpdateThread thread;
};

// Every block of the FW302 test image differs from those of FW300 and FW301,
// so each is erased and programmed once; the device that was found in its
// boot loader (an update stopped half way) resumes without being sent back.
TEST_F(UpdateThreadTest, OlderFirmwareAndAnInterruptedUpdateEndWithTheNewVersion)
{
    struct Case {
        const char* firmware;
        const char* versionBefore;
        int saveVersions;  // the application's version is saved only by a run that finds the application
    };
    const Case cases[] = {
        {"FW301", "NES_PCB02_FW301", 1},
        {"FW300", "NES_PCB02_FW300", 1},
        {"boot", "BOOT0301_DEVSIM", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        mount({"--firmware", c.firmware});
        const UpdateReport r = runUpdate(thread);
        expectEnd(r, "Update firmware successful.", 1);
        EXPECT_EQ(r.lines, (QStringList{QStringLiteral("Current version is: ") + c.versionBefore,
                                        "updating...", "Update firmware successful."}));
        ASSERT_EQ(r.progress.size(), 49u);
        for (int k = 0; k < 48; ++k)
            EXPECT_EQ(r.progress[k], (std::pair<int, int>{k + 1, 48}));
        EXPECT_EQ(deviceVersion(), "NES_PCB02_FW302");
        EXPECT_EQ(sent("F009"), c.saveVersions);
        EXPECT_EQ(sent("F0E0"), 48);
        EXPECT_EQ(device.stat("firmware_bytes_programmed"), 48 * 1024);
        EXPECT_EQ(device.stat("protocol_errors"), 0);
        EXPECT_TRUE(device.unmount()) << device.error();
    }
}

// The image that the device already holds: every block is checked, none is
// erased or programmed, and progress still runs through all 48.
TEST_F(UpdateThreadTest, BlocksThatAlreadyMatchAreNeitherErasedNorProgrammed)
{
    thread.setImage(loadFirmware(makeFirmware(device, "FW301")));
    mount({"--firmware", "FW301"});
    const UpdateReport r = runUpdate(thread);
    expectEnd(r, "Update firmware successful.", 1);
    EXPECT_EQ(r.lastBlockProgress(), (std::pair<int, int>{48, 48}));
    EXPECT_EQ(r.progress.size(), 49u);
    EXPECT_EQ(sent("F0E2"), 48);
    EXPECT_EQ(sent("F0E0"), 0);
    EXPECT_EQ(sent("F0E4"), 0);
    EXPECT_EQ(device.stat("firmware_bytes_programmed"), 0);
    EXPECT_EQ(deviceVersion(), "NES_PCB02_FW301");
    EXPECT_TRUE(device.unmount()) << device.error();
}

// Blocks that never take their data fail the run only after all 48 were
// processed; the device stays in its boot loader, and the next run resumes
// there and rewrites those blocks alone.
TEST_F(UpdateThreadTest, FailingBlocksFailTheRunAndTheNextRunRewritesOnlyThem)
{
    mount({"--firmware", "FW301", "--fail-firmware-blocks", "3,40"});
    const UpdateReport first = runUpdate(thread);
    expectEnd(first, "Upgrade firmware failed!", 0);
    EXPECT_EQ(first.lastBlockProgress(), (std::pair<int, int>{48, 48}));
    EXPECT_EQ(deviceVersion(), "BOOT0301_DEVSIM");
    const int64_t erased = sent("F0E0");
    const int64_t programmed = device.stat("firmware_bytes_programmed");
    EXPECT_EQ(erased, 48);

    const UpdateReport second = runUpdate(thread);
    expectEnd(second, "Upgrade firmware failed!", 0);
    EXPECT_EQ(second.lines.first().toStdString(), "Current version is: BOOT0301_DEVSIM");
    EXPECT_EQ(second.lastBlockProgress(), (std::pair<int, int>{48, 48}));
    EXPECT_EQ(sent("F0E0"), erased + 2);
    EXPECT_EQ(device.stat("firmware_bytes_programmed"), programmed + 2 * 1024);
    EXPECT_TRUE(device.unmount()) << device.error();
}

// A device that disappears while its blocks are written: no checksum can be
// read any more, so no block passes, and the run ends as failed (not as a
// success on the strength of an earlier block's checksum).
TEST_F(UpdateThreadTest, DeviceVanishingMidUpdateFailsTheRun)
{
    // 17 operations take the run to begin_update; six more per block.
    mount({"--firmware", "FW301", "--vanish-after", "40"});
    const UpdateReport r = runUpdate(thread);
    expectEnd(r, "Upgrade firmware failed!", 0);
    EXPECT_EQ(r.lastBlockProgress(), (std::pair<int, int>{48, 48}));
    EXPECT_TRUE(device.unmount()) << device.error();
}

// Runs that end before anything is written: the end line, the result, and
// not one command batch sent to the device.
TEST_F(UpdateThreadTest, RunsThatChangeNothingOnTheDevice)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        bool withImage;
        const char* message;
        int result;
    };
    const Case cases[] = {
        {"current firmware", {}, true, kLatest, 1},
        {"newer revision letter", {"--firmware", "NES_PCB02_FW30A"}, true, kLatest, 1},
        {"unknown version", {"--firmware", "GARBAGE"}, true, "Unknow firmware.", 0},
        {"other application series", {"--firmware", "NES_PCB02_FW31"}, true, "Unknow firmware.", 0},
        {"no image, current firmware", {}, false, kLatest, 1},
        {"no image, update due", {"--firmware", "FW301"}, false, kNoImage, 0},
        {"no image, boot loader", {"--firmware", "boot"}, false, kNoImage, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        thread.setImage(c.withImage ? image : FirmwareImage{});
        mount(c.options);
        const std::string before = deviceVersion();
        const UpdateReport r = runUpdate(thread);
        expectEnd(r, c.message, c.result);
        EXPECT_EQ(r.lines, (QStringList{QString::fromStdString("Current version is: " + before), c.message}));
        EXPECT_EQ(device.stat("batches"), 0);
        EXPECT_EQ(deviceVersion(), before);
        EXPECT_TRUE(device.unmount()) << device.error();
    }
}

// An image the device should not get is refused before the boot loader is
// asked for and before begin_update: nothing is saved, erased or programmed,
// and the device runs what it ran.
TEST_F(UpdateThreadTest, ImagesThatWouldHarmTheDeviceAreRefusedBeforeAnythingIsWritten)
{
    // 47 blocks agree with the table, so the table is of the kind Kestrel
    // computes and block 5 is damaged.
    FirmwareImage damaged = image;
    damaged.bytes[5 * 1024 + 17] ^= 0x40;
    // Only the last block agrees: the rest are damaged just as well.
    FirmwareImage mostlyDamaged = image;
    const Bytes otherBytes = loadFirmware(makeFirmware(device, "FW300")).bytes;
    std::copy(otherBytes.begin(), otherBytes.end() - 1024, mostlyDamaged.bytes.begin());
    // Named by the user, and no version to be read from it: it could be
    // older than the device's firmware.
    const FirmwareImage unnamed = withoutVersionText(image);

    const FirmwareImage fw300 = loadFirmware(makeFirmware(device, "FW300"));
    const char older[] = "The firmware image holds NES_PCB02_FW300, older than the NES_PCB02_FW301 it would "
                         "replace. Nothing was written to the device.";
    struct Case {
        const char* name;
        const FirmwareImage& image;
        const char* firmware;
        const char* message;
    };
    const Case cases[] = {
        {"block 5 differs from its checksum", damaged, "FW301",
         "The firmware image does not match its checksum table: block 5 (bytes 5120 to 6143 of the image) "
         "differs. The image or the table is wrong, or they come from different releases. Nothing was written "
         "to the device."},
        {"only block 47 agrees", mostlyDamaged, "FW301",
         "The firmware image does not match its checksum table: block 0 (bytes 0 to 1023 of the image) "
         "differs. The image or the table is wrong, or they come from different releases. Nothing was written "
         "to the device."},
        {"no version, named by the user", unnamed, "FW301",
         "The version of the firmware image cannot be read from it, so Kestrel cannot tell whether it is older "
         "than the device's firmware. Nothing was written to the device."},
        {"no version, boot loader", unnamed, "boot",
         "The version of the firmware image cannot be read from it, so Kestrel cannot tell whether it is older "
         "than the device's firmware. Nothing was written to the device."},
        {"older than the application", fw300, "FW301", older},
        // The boot loader saved FW301 as the application it replaces.
        {"older than the saved application", fw300, "boot", older},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        thread.setImage(c.image);
        mount({"--firmware", c.firmware});
        const std::string before = deviceVersion();
        const UpdateReport r = runUpdate(thread);
        expectEnd(r, c.message, 0);
        EXPECT_EQ(thread.olderImageRefused(), c.message == older);
        EXPECT_EQ(thread.unknownVersionRefused(), c.image.bytes == unnamed.bytes);
        for (const char* command : {"F007", "F009", "F00A", "F0E0", "F0E4"})
            EXPECT_EQ(sent(command), 0) << command;
        EXPECT_EQ(device.stat("firmware_bytes_programmed"), 0);
        EXPECT_EQ(deviceVersion(), before);
        EXPECT_TRUE(device.unmount()) << device.error();
    }
}

TEST_F(UpdateThreadTest, AnOlderImageIsInstalledOnceAllowed)
{
    thread.setImage(loadFirmware(makeFirmware(device, "FW300")));
    thread.setAllowOlder(true);
    mount({"--firmware", "FW301"});
    const UpdateReport r = runUpdate(thread);
    expectEnd(r, "Update firmware successful.", 1);
    EXPECT_FALSE(thread.olderImageRefused());
    EXPECT_EQ(deviceVersion(), "NES_PCB02_FW300");
    EXPECT_TRUE(device.unmount()) << device.error();
}

// A table that agrees with no block is of a kind Kestrel cannot compute (the
// vendor's checksum is the device's business): the image is written with a
// line saying it went unchecked, and the device's check of each block
// decides the outcome.
TEST_F(UpdateThreadTest, ATableOfAnotherKindLeavesTheCheckToTheDevice)
{
    const char unchecked[] = "Kestrel cannot check this firmware image against its checksum table in advance; the "
                             "device checks every block as it is written.";
    const FirmwareImage summed = loadFirmware(makeFirmware(device, "FW302", "sum16"));
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* message;
        int result;
        const char* versionAfter;
    };
    const Case cases[] = {
        {"the device computes that kind", {"--firmware", "FW301", "--firmware-checksum", "sum16"},
         "Update firmware successful.", 1, "NES_PCB02_FW302"},
        {"a block the device cannot program", {"--firmware", "FW301", "--firmware-checksum", "sum16",
         "--fail-firmware-blocks", "9"}, "Upgrade firmware failed!", 0, "BOOT0301_DEVSIM"},
        {"the device computes another kind", {"--firmware", "FW301"}, "Upgrade firmware failed!", 0,
         "BOOT0301_DEVSIM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        thread.setImage(summed);
        mount(c.options);
        const UpdateReport r = runUpdate(thread);
        expectEnd(r, c.message, c.result);
        const int line = r.lines.indexOf(unchecked);
        EXPECT_EQ(line, 1) << r.lines.join('\n').toStdString();
        EXPECT_GT(r.lines.indexOf("updating..."), line);
        EXPECT_EQ(r.lastBlockProgress(), (std::pair<int, int>{48, 48}));
        EXPECT_EQ(deviceVersion(), c.versionAfter);
        EXPECT_TRUE(device.unmount()) << device.error();
    }
}

// An image that shows no version is written when it is the built-in one, or
// when the user agreed to it; a line says its version was not known. The
// older-version rule has nothing to go on and asks nothing.
TEST_F(UpdateThreadTest, AnImageOfUnknownVersionIsWrittenWhenBuiltInOrAllowed)
{
    const FirmwareImage unnamed = withoutVersionText(image);
    for (const bool builtIn : {true, false}) {
        SCOPED_TRACE(builtIn ? "built in" : "named, allowed");
        thread.setImage(unnamed, builtIn ? UpdateThread::ImageOrigin::BuiltIn : UpdateThread::ImageOrigin::NamedByUser);
        if (!builtIn)
            thread.setAllowUnknownVersion(true);
        mount({"--firmware", "FW301"});
        const UpdateReport r = runUpdate(thread);
        expectEnd(r, "Update firmware successful.", 1);
        EXPECT_EQ(r.lines, (QStringList{"Current version is: NES_PCB02_FW301", kVersionUnknownLine, "updating...",
                                        "Update firmware successful."}));
        EXPECT_FALSE(thread.unknownVersionRefused());
        EXPECT_EQ(device.stat("firmware_bytes_programmed"), 48 * 1024);
        EXPECT_TRUE(device.unmount()) << device.error();
    }
}

TEST_F(UpdateThreadTest, NoDeviceIsReported)
{
    unsetenv("KESTREL_DEVICE_ROOT");
    const UpdateReport r = runUpdate(thread);
    expectEnd(r, "Can not found Cartlink.", 0);
    EXPECT_EQ(r.lines.size(), 1);
}

// The device has one user at a time, in both directions: an update is
// refused while another sequence holds the device, and a cartridge job and
// the information request are refused while an update runs.
TEST_F(UpdateThreadTest, UpdateAndCartridgeWorkNeverShareTheDevice)
{
    thread.setImage(loadFirmware(makeFirmware(device, "FW301")));
    mount({"--firmware", "FW301"});
    {
        DeviceLockGuard job;
        ASSERT_TRUE(job.owns());
        const UpdateReport refused = runUpdate(thread);
        expectEnd(refused, "The device is busy with another operation.", 0);
        EXPECT_EQ(refused.lines.size(), 1);
        EXPECT_EQ(device.stat("batches"), 0);
        EXPECT_EQ(device.stat("bytes_read/K-DRIVER.DMP"), 0);
    }

    QStringList jobLines;
    int jobResult = -1;
    CartridgeInfo::Status infoStatus = CartridgeInfo::Status::Found;
    const UpdateReport r = runUpdate(thread, [&](int done, int total) {
        if (done != 1 || total != 48)
            return;
        FamicomThread job;
        job.kind = JobKind::DumpRom;
        job.prgSize = 32768;
        job.chrSize = 8192;
        QObject::connect(
            &job, &FamicomThread::log, &job, [&](const QString& line) { jobLines << line; },
            Qt::DirectConnection);
        QObject::connect(
            &job, &FamicomThread::error, &job, [&](int result) { jobResult = result; }, Qt::DirectConnection);
        job.start();
        job.wait();
        infoStatus = identifyCartridge(false).status;
    });
    expectEnd(r, "Update firmware successful.", 1);
    EXPECT_EQ(jobLines, QStringList{"The device is busy with another operation."});
    EXPECT_EQ(jobResult, 0);
    EXPECT_EQ(infoStatus, CartridgeInfo::Status::Busy);
    EXPECT_EQ(sent("0E01"), 0) << "a refused job reached the device";

    // Once the update has ended the device is free again.
    EXPECT_EQ(identifyCartridge(false).status, CartridgeInfo::Status::Unknown);
    EXPECT_TRUE(device.unmount()) << device.error();
}

TEST(FirmwareImageFiles, WrongSizesAndMissingFilesAreRefused)
{
    SimulatedDevice device;
    const std::string good = makeFirmware(device, "FW302");
    ASSERT_FALSE(good.empty());
    const std::string older = makeFirmware(device, "FW301");
    ASSERT_FALSE(older.empty());
    const std::string folder = device.folder();
    Bytes damaged = readFile(good);
    damaged[3 * 1024] ^= 1;
    writeFile(folder + "/damaged.bin", damaged);
    writeFile(folder + "/short.bin", Bytes(49151, 0));
    writeFile(folder + "/long.bin", Bytes(49153, 0));
    writeFile(folder + "/short.sums", Bytes(95, 0));
    struct Case {
        std::string image, checksums;
        const char* problem;  // "" when the files are good
    };
    const Case cases[] = {
        {good, good + ".checksums", ""},
        {folder + "/short.bin", good + ".checksums", "is 49151 bytes; it must be exactly 49152 bytes."},
        {folder + "/long.bin", good + ".checksums", "is 49153 bytes; it must be exactly 49152 bytes."},
        {good, folder + "/short.sums", "is 95 bytes; it must be exactly 96 bytes."},
        {folder + "/missing.bin", good + ".checksums", "Can not open the firmware file"},
        // One block differs while the others agree: named before the device
        // is touched.
        {folder + "/damaged.bin", good + ".checksums",
         "does not match its checksum table: block 3 (bytes 3072 to 4095"},
        // No block agrees: a table Kestrel cannot check, left to the device.
        {good, older + ".checksums", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image + " " + c.checksums);
        FirmwareImage image;
        QString problem;
        const bool ok = UpdateThread::loadImageFiles(QString::fromStdString(c.image),
                                                     QString::fromStdString(c.checksums), image, problem);
        EXPECT_EQ(ok, *c.problem == '\0');
        EXPECT_EQ(image.present(), ok);
        if (!ok) {
            EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
        }
    }
    FirmwareImage image;
    QString problem;
    ASSERT_TRUE(UpdateThread::loadImageFiles(QString::fromStdString(good),
                                             QString::fromStdString(good + ".checksums"), image, problem));
    EXPECT_EQ(image.bytes, readFile(good));
    const Bytes table = readFile(good + ".checksums");
    EXPECT_EQ(image.checksums[47], table[94] | table[95] << 8) << "checksums are little-endian";
}

}  // namespace
