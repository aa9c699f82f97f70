// kestrel-cli update [--force] [--image FILE [--checksums FILE]]
//
// Updates the device's firmware exactly as the window's "Update" page does,
// with the image built into the program or, with --image, with the files
// named (the checksum table defaults to FILE.checksums, as make-firmware
// writes it). Console lines on stdout, progress on stderr. Exit status 0 when
// the firmware was updated or already current, 1 when the update failed, 2
// for wrong usage, an image file that cannot be read, has the wrong size or
// is damaged by its own table, 3 when there is no device.
#include "cli_command.h"
#include "command_line.h"
#include "device_report.h"
#include "job_options.h"
#include "system_console.h"
#include "terminal_report.h"
#include "termination.h"

#include "jobs/update_thread.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

const char kName[] = "update";
const char kUsage[] = "[--force] [--image FILE [--checksums FILE]]";

QByteArray local(const QString& text)
{
    return text.toLocal8Bit();
}

struct UpdateOptions {
    QString image;
    QString checksums;
    bool force = false;  // an image older than the device's firmware
};

QString readUpdateOptions(const QStringList& args, UpdateOptions& out)
{
    CommandLine line({valueOption("image", "FILE"), valueOption("checksums", "FILE"), switchOption("force")});
    if (!line.parse(args))
        return line.mistake() == CommandLine::Mistake::MissingValue
                   ? line.offending() + QStringLiteral(" needs a file")
                   : QStringLiteral("unexpected argument '") + line.offending() + QStringLiteral("'");
    if (!line.positional().isEmpty())
        return QStringLiteral("unexpected argument '") + line.positional().first() + QStringLiteral("'");
    for (const char* name : {"image", "checksums"}) {
        const QString option = QLatin1String(name);
        if (line.isSet(option) && line.value(option).isEmpty())
            return QStringLiteral("--") + option + QStringLiteral(" needs a file");
    }
    out.image = line.value(QStringLiteral("image"));
    out.checksums = line.value(QStringLiteral("checksums"));
    out.force = line.isSet(QStringLiteral("force"));
    if (!out.checksums.isEmpty() && out.image.isEmpty())
        return QStringLiteral("--checksums goes with --image");
    if (!out.image.isEmpty() && out.checksums.isEmpty())
        out.checksums = out.image + QStringLiteral(".checksums");
    return QString();
}

bool parseOptions(const QStringList& args, UpdateOptions& out)
{
    const QString mistake = readUpdateOptions(args, out);
    if (mistake.isEmpty())
        return true;
    usageError(kName, kUsage, mistake);
    return false;
}

// An update stopped half way leaves the device in its boot loader (a new run
// resumes it), so the first Ctrl-C only says so; a second one ends the
// program.
std::atomic<int> interrupts{0};

void onInterrupt(int signal)
{
    keepHandling(signal, onInterrupt);
    if (interrupts.fetch_add(1) > 0) {
        endOnSignalAfterBatch(SIGINT);
        return;
    }
    static const char note[] =
        "\nkestrel-cli: a firmware update is running and is best left to end; stopped half way it "
        "leaves the device in its boot loader until the update is run again. Press Ctrl-C again to "
        "stop at once.\n";
    writeToStandardErrorNow(note, sizeof note - 1);
}

int run(const QStringList& args)
{
    UpdateOptions options;
    if (!parseOptions(args, options))
        return kExitUsage;
    UpdateThread thread;
    thread.setAllowOlder(options.force);
    if (!options.image.isEmpty()) {
        FirmwareImage image;
        QString problem;
        if (!UpdateThread::loadImageFiles(options.image, options.checksums, image, problem)) {
            std::fprintf(stderr, "kestrel-cli %s: %s\n", kName, local(problem).constData());
            return kExitUsage;
        }
        thread.setImage(image);
        thread.setAllowUnknownVersion(options.force);
    }

    if (!deviceFound(kName))
        return kExitNoDevice;
    TerminalReport report(TerminalReport::Progress::StepsAlways);
    int result = 0;
    showWorkerIn(report, thread, result);

    report.line(
        QCoreApplication::translate("FirmwareUpdateTab", "Starting update firmware , pelase wait..."));
    interrupts = 0;
    auto previous = std::signal(SIGINT, onInterrupt);
    thread.start();
    thread.wait();
    std::signal(SIGINT, previous);
    report.finish();
    report.line(result == 1 ? QCoreApplication::translate("FirmwareUpdateTab", ">Success!")
                            : QCoreApplication::translate("FirmwareUpdateTab", ">Operation failure."));
    if (thread.olderImageRefused())
        std::fprintf(stderr, "kestrel-cli %s: give --force to install the older firmware all the same\n", kName);
    if (thread.unknownVersionRefused())
        std::fprintf(stderr, "kestrel-cli %s: give --force to install an image of unknown version all the same\n",
                     kName);
    return result == 1 ? kExitSuccess : kExitJobFailed;
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "update the device's firmware with the built-in image or the one named", &run,
               "Does what the window's \"Update\" page does. A firmware that is already\n"
               "current is left alone. An update stopped half way leaves the device in its\n"
               "boot loader; running the command again resumes it.\n\n"
               "Before anything is written the image is held against its checksum table,\n"
               "computed as CRC-16/CCITT-FALSE per block. If every block agrees, the\n"
               "update goes on; if some agree and some differ, the image or its table is\n"
               "damaged and nothing is written (status 2 for --image); if none agrees,\n"
               "the table is of another kind, the image cannot be checked in advance,\n"
               "and the device's own check of each block decides.\n\n"
               "An image older than the device's firmware needs --force. When the image\n"
               "shows no version, an image named with --image needs --force; the\n"
               "built-in one is written, with a line saying its version could not be\n"
               "read in advance.\n\n"
               "options:\n"
               "  --force           install an image older than the device's firmware,\n"
               "                    or one named with --image whose version cannot be read\n"
               "  --image FILE      the firmware image to write (49152 bytes)\n"
               "  --checksums FILE  its block checksum table (default: FILE.checksums)\n\n"
               "exit status:\n  0  the firmware was updated or is already current\n"
               "  1  the update failed, or needs --force\n"
               "  2  wrong usage, or an image file that cannot be read, has the wrong size,\n"
               "     or has blocks that differ from its checksum table while others agree\n"
               "  3  no device found\n"}};

}  // namespace
