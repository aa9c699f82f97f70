// kestrel-cli probe
//
// Looks for the device volume and prints its root and the firmware's version
// string. Exit status 0 when both were found, 1 otherwise.
#include "cli_command.h"

#include "commands.h"
#include "device_lock.h"
#include "volume.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

// The version comes from the device; keep a garbled one from upsetting the
// terminal.
std::string printable_version(const uint8_t (&version)[kVersionLength])
{
    std::string text;
    for (uint8_t c : version) {
        if (c == 0)
            break;
        text += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return text;
}

int fail(const char* context, const char* message)
{
    std::fprintf(stderr, "%s\n", QCoreApplication::translate(context, message).toLocal8Bit().constData());
    return 1;
}

int run(const QStringList& args)
{
    if (!args.isEmpty()) {
        std::fprintf(stderr, "kestrel-cli probe: unexpected argument '%s'\n",
                     args.first().toLocal8Bit().constData());
        return 2;
    }
    DeviceLockGuard lock;
    if (!lock.owns())
        return fail("QObject", "The device is busy with another operation.");
    if (!find_device("NES"))
        return fail("UpdateThread", "Can not found Cartlink.");
    uint8_t version[kVersionLength] = {};
    if (!read_version(version, sizeof version))
        return fail("UpdateThread", "Read device error,Please check device.");
    std::printf("Device: %s\nVersion: %s\n", device_root, printable_version(version).c_str());
    return 0;
}

const CliCommandRegistration registration{
    CliCommand{"probe", "", "find the device and print its firmware version", &run}};

}  // namespace
