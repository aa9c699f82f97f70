// kestrel-cli probe-cart [--json] [--allow-low-writes] [--old-adapter]
//
// Probes the board of a cartridge that no catalogue row names and prints
// the likely mapper and sizes, the other candidates with the dump options of
// each, and whether the board was put back as it was found.
#include "cli_command.h"
#include "command_line.h"
#include "device_report.h"
#include "job_options.h"

#include "requests/cartridge_probe_request.h"

#include <cstdio>

namespace {

const char kName[] = "probe-cart";
const char kUsage[] = "[--json] [--allow-low-writes] [--old-adapter]";

int printProbe(const CartridgeProbe& probe, bool json)
{
    if (probe.status == CartridgeProbe::Status::NoDevice) {
        reportNoDevice(kName);
        return kExitNoDevice;
    }
    const bool done = probe.status == CartridgeProbe::Status::Done;
    if (done && json) {
        std::printf("%s\n", cartridgeProbeJson(probe.result).toUtf8().constData());
        std::fflush(stdout);
        return kExitSuccess;
    }
    FILE* out = done ? stdout : stderr;
    for (QString line : cartridgeProbeLines(probe)) {
        line.remove(QLatin1Char('\r'));
        std::fprintf(out, "%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(out);
    return done ? kExitSuccess : kExitJobFailed;
}

int run(const QStringList& args)
{
    CommandLine line({switchOption("json"), switchOption("allow-low-writes"), switchOption("old-adapter")});
    if (!parseSwitchesOnly(kName, kUsage, line, args))
        return kExitUsage;
    const CartridgeProbe probe = probeCartridge(line.isSet(QStringLiteral("old-adapter")),
                                                line.isSet(QStringLiteral("allow-low-writes")));
    return printProbe(probe, line.isSet(QStringLiteral("json")));
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "find the board and sizes of a cartridge the catalogue does not name", &run,
               "Switches the cartridge's banks with register writes whose effects a read shows,\n"
               "and prints the likely mapper, PRG and CHR sizes, CHR ROM or RAM, whether save\n"
               "RAM seems present, and the other candidates with the dump options of each.\n"
               "docs/probe.md lists every write it can make. It never writes below $8000\n"
               "unless allowed, never sends a flash chip's commands, and puts the board's\n"
               "banks back as it found them where a write can.\n\n"
               "options:\n"
               "  --json              one JSON object: mapper, submapper, prg_size, chr_size,\n"
               "                      chr_ram, confidence, candidates\n"
               "  --allow-low-writes  allow writes in $4020-$7FFF, where save RAM answers\n"
               "  --old-adapter       an NES cartridge in the old adapter\n\n" KESTREL_DEVICE_EXIT_HELP}};

}  // namespace
