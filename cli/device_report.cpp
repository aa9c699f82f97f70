#include "device_report.h"

#include "exit_status.h"

#include "device/volume.h"
#include "device/volume_choice.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray local(const QString& text)
{
    return text.toLocal8Bit();
}

}  // namespace

void reportNoDevice(const char* command)
{
    std::fprintf(stderr, "%s\n",
                 local(QCoreApplication::translate("MainTab", "Can not found Cartlink.")).constData());
    reportWhereDeviceWasSought(command);
}

void reportWhereDeviceWasSought(const char* command)
{
    std::fprintf(stderr, "kestrel-cli %s: no %s found on:\n", command, kDriverFile);
    if (!restricted_device_root().empty()) {
        // The user named the device; nothing else was looked at.
        std::fprintf(stderr, "  --device %s\n", restricted_device_root().c_str());
        std::fprintf(stderr,
                     "Check that the Cartlink is plugged in and that %s is where its volume is mounted.\n",
                     restricted_device_root().c_str());
        return;
    }
    const char* named = std::getenv("KESTREL_DEVICE_ROOT");
    if (named == nullptr || *named == '\0') {
        std::fprintf(stderr, "  KESTREL_DEVICE_ROOT: not set\n");
    } else {
        std::fprintf(stderr, "  KESTREL_DEVICE_ROOT=%s:\n", named);
        for (const VolumeCandidate& c : environment_candidates())
            std::fprintf(stderr, "    %s\n", c.root.c_str());
    }
    // The same rule as the search: only removable volumes are tried, and on
    // Windows none below the start letter.
    const char first = start_letter("NES");
    int tried = 0;
    for (const VolumeCandidate& c : system_candidates()) {
        if (!c.removable || (c.letter != 0 && c.letter < first))
            continue;
        if (tried++ == 0)
            std::fprintf(stderr, "  mounted removable volumes:\n");
        std::fprintf(stderr, "    %s\n", c.root.c_str());
    }
    if (tried == 0)
        std::fprintf(stderr, "  mounted removable volumes: none\n");
    std::fprintf(stderr,
                 "Plug the Cartlink in and wait until its volume is mounted, or name the folder where it "
                 "is mounted: KESTREL_DEVICE_ROOT=/path/to/volume kestrel-cli %s ...\n",
                 command);
}

bool deviceFound(const char* command)
{
    if (find_device("NES"))
        return true;
    reportNoDevice(command);
    return false;
}

int printCartridgeInfo(const char* command, const CartridgeInfo& info)
{
    if (info.status == CartridgeInfo::Status::NoDevice) {
        reportNoDevice(command);
        return kExitNoDevice;
    }
    FILE* out = info.status == CartridgeInfo::Status::Found ? stdout : stderr;
    for (QString line : cartridgeInfoLines(info)) {
        // The first line starts with a Windows line break meant for the
        // console view; a terminal only needs the newline.
        line.remove(QLatin1Char('\r'));
        std::fprintf(out, "%s\n", local(line).constData());
    }
    std::fflush(out);
    switch (info.status) {
    case CartridgeInfo::Status::Found:
        return kExitSuccess;
    case CartridgeInfo::Status::Unknown:
        return kExitNotInCatalogue;
    default:
        return kExitJobFailed;
    }
}
