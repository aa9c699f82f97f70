#include "update_test_support.h"

#include "device/commands.h"
#include "device/firmware_image_check.h"
#include "device/volume.h"

#include <QObject>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "tests/support/stream_contents.h"

namespace update_test {

const char kLatest[] = "Firmware is the latest version,\nDo not need update firmware.";
const char kNoImage[] =
    "This copy of Kestrel carries no firmware image, so it cannot update the firmware. Nothing was sent to "
    "the device.";

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

const char kVersionUnknownLine[] = "The version of the firmware image could not be read in advance.";

std::string makeFirmware(const kestrel_test::SimulatedDevice& device, const std::string& version,
                         const std::string& checksum)
{
    const std::string path = device.folder() + "/firmware-" + version + "-" + checksum + ".bin";
    const std::string command = "'" + std::string(kestrel_test::SimulatedDevice::executable()) +
                                "' make-firmware --version " + version + " --checksum " + checksum + " --out '" +
                                path + "'";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

FirmwareImage withoutVersionText(FirmwareImage image)
{
    const char prefix[] = "NES_PCB02_FW30";
    auto text = std::search(image.bytes.begin(), image.bytes.end(), prefix, prefix + sizeof prefix - 1);
    while (text != image.bytes.end()) {
        std::fill(text, text + sizeof prefix - 1, uint8_t{0});
        text = std::search(text, image.bytes.end(), prefix, prefix + sizeof prefix - 1);
    }
    for (uint32_t k = 0; k < kFirmwareBlocks; ++k)
        image.checksums[k] = firmware_block_checksum(image.bytes.data() + kFirmwareBlockSize * k, kFirmwareBlockSize);
    return image;
}

FirmwareImage loadFirmware(const std::string& path)
{
    return firmware_image_from(readFile(path), readFile(path + ".checksums"));
}

std::pair<int, int> UpdateReport::lastBlockProgress() const
{
    return progress.size() >= 2 ? progress[progress.size() - 2] : std::pair<int, int>{-1, -1};
}

UpdateReport runUpdate(UpdateThread& thread, const std::function<void(int, int)>& onProgress)
{
    UpdateReport report;
    const Bytes before = thread.image().bytes;
    {
        // The receiver's end takes the connections with it.
        QObject receiver;
        QObject::connect(
            &thread, &UpdateThread::log, &receiver, [&](const QString& line) { report.lines << line; },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &UpdateThread::set_progress, &receiver,
            [&](int done, int total) {
                report.progress.emplace_back(done, total);
                if (onProgress)
                    onProgress(done, total);
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &UpdateThread::error, &receiver, [&](int result) { report.results.push_back(result); },
            Qt::DirectConnection);
        thread.start();
        thread.wait();
    }
    report.imageRestored = thread.image().bytes == before;
    return report;
}

std::string deviceVersion()
{
    uint8_t version[kVersionLength] = {};
    if (!find_device("NES") || !read_version(version, sizeof version))
        return "(unreadable)";
    const char* text = reinterpret_cast<const char*>(version);
    return std::string(text, strnlen(text, sizeof version));
}

}  // namespace update_test
