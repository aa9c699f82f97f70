// kestrel-cli: the command-line front end. It links the same core libraries
// as the window and prints what the window would show in its console.
#include "cli_command.h"
#include "system_console.h"
#include "terminal_report.h"
#include "termination.h"

#include <QCoreApplication>
#include <QFile>

#include "device/volume.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<CliCommand>& registry()
{
    static std::vector<CliCommand> commands;
    return commands;
}

void print_usage(FILE* out)
{
    std::fprintf(out, "usage: kestrel-cli [--device PATH] COMMAND [ARGS...]\n"
                      "       kestrel-cli --version\n\ncommands:\n");
    auto commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const CliCommand& c : commands)
        std::fprintf(out, "  %-10s %s\n             %s\n", c.name, c.usage, c.summary);
    std::fprintf(out, "\noptions of every command:\n"
                      "  --device PATH  (before the command) use the Cartlink whose volume is mounted at\n"
                      "                 PATH, and no other (without it: the first one found, named when\n"
                      "                 there are several)\n"
                      "  --quiet        print results only: no progress lines or bar; failures are still\n"
                      "                 told on stderr\n");
    std::fprintf(out, "\n'kestrel-cli COMMAND --help' shows a command's options and exit statuses.\n");
}

// The commands that talk to the device, and so must say which one they took.
bool usesDevice(const QString& name)
{
    static const QStringList commands{"probe",    "info",      "dump",   "flash",
                                      "read-ram", "write-ram", "update", "probe-cart"};
    return commands.contains(name);
}

// The options of kestrel-cli itself, before the command's name. Returns how
// many arguments they took, or -1 after saying what is wrong.
int takeGlobalOptions(QStringList& args)
{
    int taken = 0;
    while (!args.isEmpty()) {
        const QString arg = args.first();
        QString device;
        if (arg == QLatin1String("--device")) {
            if (args.size() < 2 || args.at(1).isEmpty()) {
                std::fprintf(stderr,
                             "kestrel-cli: --device needs the folder where the Cartlink is mounted\n");
                return -1;
            }
            device = args.at(1);
            args.removeFirst();
            ++taken;
        } else if (arg == QLatin1String("--quiet")) {
            setQuietOutput(true);
            args.removeFirst();
            ++taken;
            continue;
        } else if (arg.startsWith(QLatin1String("--device="))) {
            device = arg.mid(int(std::strlen("--device=")));
            if (device.isEmpty()) {
                std::fprintf(stderr,
                             "kestrel-cli: --device needs the folder where the Cartlink is mounted\n");
                return -1;
            }
        } else {
            break;
        }
        args.removeFirst();
        ++taken;
        restrict_device_search(QFile::encodeName(device).toStdString());
    }
    return taken;
}

// With several devices and none named, the first is used for the whole run,
// and the user is told which, and how to choose another.
void reportChosenDevice()
{
    if (!restricted_device_root().empty())
        return;
    const std::vector<std::string> devices = find_all_devices("NES");
    if (devices.size() < 2)
        return;
    std::string names;
    for (const std::string& root : devices)
        names += (names.empty() ? "" : ", ") + root;
    std::fprintf(stderr,
                 "kestrel-cli: %zu Cartlinks found (%s); using %s. Choose another with --device PATH.\n",
                 devices.size(), names.c_str(), devices.front().c_str());
    restrict_device_search(devices.front());
}

void print_command_help(const CliCommand& c)
{
    std::printf("usage: kestrel-cli %s %s\n\n%s.\n\n%s", c.name, c.usage, c.summary, c.help);
}

bool asks_for_help(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

}  // namespace

std::vector<std::string>& rawArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

const std::vector<std::string>& rawCommandArguments()
{
    return rawArguments();
}

CliCommandRegistration::CliCommandRegistration(const CliCommand& command)
{
    registry().push_back(command);
}

int main(int argc, char** argv)
{
    // The arguments as handed over, before Qt takes out those it reads itself.
    std::vector<char*> handedOver(argv, argv + argc);
    QCoreApplication app(argc, argv);
    removeTemporaryFileOnTermination();
    QStringList args = QCoreApplication::arguments().mid(1);
    const int globalOptions = takeGlobalOptions(args);
    if (globalOptions < 0)
        return 2;
    // Qt takes out no argument of ours, so the program's, the options' and
    // the command's name come first.
    rawArguments() = fileNameArguments(int(handedOver.size()), handedOver.data(), 2 + globalOptions);
    if (args.isEmpty() || args.first() == "-h" || args.first() == "--help") {
        print_usage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == "--version") {
        std::printf(
            "kestrel-cli (Kestrel) %s\n"
            "Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later); see LICENSE.\n",
            KESTREL_VERSION);
        return 0;
    }
    const QString name = args.takeFirst();
    // --quiet may also follow the command, as the command's own options do.
    for (int i = args.size() - 1; i >= 0; --i) {
        if (args.at(i) != QLatin1String("--quiet"))
            continue;
        setQuietOutput(true);
        args.removeAt(i);
        if (static_cast<size_t>(i) < rawArguments().size())
            rawArguments().erase(rawArguments().begin() + i);
    }
    if (usesDevice(name) && !asks_for_help(args))
        reportChosenDevice();
    for (const CliCommand& c : registry()) {
        if (name != QLatin1String(c.name))
            continue;
        if (asks_for_help(args)) {
            print_command_help(c);
            return 0;
        }
        return c.run(args);
    }
    std::fprintf(stderr, "kestrel-cli: unknown command '%s'\n\n", name.toLocal8Bit().constData());
    print_usage(stderr);
    return 2;
}
