// kestrel-cli probe
//
// Looks for the device volume and prints its root, the firmware's version
// string and, for a simulated device, what it simulates. A device in its
// boot loader, or one that gives no version, gets a note on what to do on
// stderr; it was found all the same, so the status stays 0 and a script
// (scripts/run) still sees a device that the window can update.
#include "cli_command.h"
#include "device_report.h"
#include "job_options.h"

#include "device/commands.h"
#include "device/device_lock.h"
#include "device/simulator_identity.h"
#include "device/volume.h"

#include "jobs/update_thread.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

const char kName[] = "probe";
const char kUsage[] = "";

// What comes from the device is shown as text; keep a garbled one from
// upsetting the terminal.
std::string printable(const uint8_t* bytes, size_t length)
{
    std::string text;
    for (size_t i = 0; i < length && bytes[i] != 0; ++i)
        text += (bytes[i] >= 0x20 && bytes[i] < 0x7F) ? static_cast<char>(bytes[i]) : '?';
    return text;
}

int fail(const char* context, const char* message)
{
    std::fprintf(stderr, "%s\n", QCoreApplication::translate(context, message).toLocal8Bit().constData());
    return kExitJobFailed;
}

int run(const QStringList& args)
{
    if (!args.isEmpty())
        return usageError(kName, kUsage, QStringLiteral("unexpected argument '") + args.first() + "'");
    DeviceLockGuard lock;
    if (!lock.owns())
        return fail("QObject", "The device is busy with another operation.");
    if (!find_device("NES")) {
        reportNoDevice(kName);
        return kExitNoDevice;
    }
    std::string simulates;
    const bool simulated = read_simulator_identity(simulates);
    uint8_t version[kVersionLength] = {};
    if (!read_version(version, sizeof version))
        return fail("UpdateThread", "Read device error,Please check device.");
    const std::string text = printable(version, sizeof version);
    std::printf("Device: %s\nVersion: %s\n", device_root, text.c_str());
    if (simulated)
        std::printf("Simulated: %s\n", simulates.empty() ? "yes" : ("yes (" + simulates + ")").c_str());
    std::fflush(stdout);
    // A build without the firmware image updates only from a file the user
    // names, so the advice must name one.
    const char* update =
        UpdateThread::builtinImage().present()
            ? "'kestrel-cli update'"
            : "'kestrel-cli update --image FILE' with the firmware image of the device's maker "
              "(this build carries none)";
    if (text.empty())
        std::fprintf(stderr,
                     "kestrel-cli probe: the device gives no firmware version. Unplug it, plug it "
                     "in again and run 'kestrel-cli probe' once more; if the version stays empty, "
                     "run %s to write the firmware again.\n",
                     update);
    else if (text.compare(0, 4, "BOOT") == 0)
        std::fprintf(stderr,
                     "kestrel-cli probe: the device runs its boot loader, not its firmware, so it "
                     "cannot read cartridges; a firmware update was stopped half way. Run %s to finish it.\n",
                     update);
    return kExitSuccess;
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "find the device and print its firmware version", &run,
               "Prints the folder the device is mounted on, its firmware version and, for a\n"
               "simulated device, what it simulates. A device in its boot loader (a version\n"
               "starting with BOOT) or one that gives no version gets a note on what to do.\n\n"
               "exit status:\n  0  the device was found and read (also in its boot loader)\n"
               "  1  the device could not be read\n  2  wrong usage\n  3  no device found\n"}};

}  // namespace
