// What the firmware update tests share: a make-firmware test image, and one
// update run through UpdateThread with everything it reported.
#pragma once

#include "jobs/update_thread.h"
#include "tests/support/simulated_device.h"
#include "tests/support/stream_contents.h"

#include <QStringList>

#include <ostream>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Readable failure messages for the console lines.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace update_test {

using Bytes = std::vector<uint8_t>;

extern const char kLatest[];
extern const char kNoImage[];

inline constexpr auto readFile = &kestrel_test::file_contents<Bytes>;
void writeFile(const std::string& path, const Bytes& bytes);

// `kestrel-devsim make-firmware --version VERSION` into the device's folder;
// the image's path (its table is PATH.checksums), or "" when it failed.
// `checksum` is the kind of table (make-firmware --checksum).
std::string makeFirmware(const kestrel_test::SimulatedDevice& device, const std::string& version,
                         const std::string& checksum = "crc16");
FirmwareImage loadFirmware(const std::string& path);

// The image with its version text blanked out and its table made to agree
// again, as an image that does not show its version would be.
FirmwareImage withoutVersionText(FirmwareImage image);
extern const char kVersionUnknownLine[];

struct UpdateReport {
    QStringList lines;
    std::vector<std::pair<int, int>> progress;  // every set_progress, in order
    std::vector<int> results;                   // every error signal
    bool imageRestored = false;                 // the thread's image is as before the run

    // The last progress report before the final (1, 1).
    std::pair<int, int> lastBlockProgress() const;
};

// Starts the thread, waits for its end and collects its signals as they are
// emitted. `onProgress`, when given, runs on the worker thread at every
// set_progress, so a test can look at the world in the middle of an update.
UpdateReport runUpdate(UpdateThread& thread, const std::function<void(int, int)>& onProgress = {});

// The version text the device reports now.
std::string deviceVersion();

}  // namespace update_test
