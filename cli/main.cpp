// kestrel-cli: the command-line front end. It links the same core libraries
// as the window and prints what the window would show in its console.
#include "cli_command.h"
#include "system_console.h"
#include "termination.h"

#include <QCoreApplication>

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
    std::fprintf(out, "usage: kestrel-cli COMMAND [ARGS...]\n"
                      "       kestrel-cli --version\n\ncommands:\n");
    auto commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const CliCommand& c : commands)
        std::fprintf(out, "  %-10s %s\n             %s\n", c.name, c.usage, c.summary);
    std::fprintf(out, "\n'kestrel-cli COMMAND --help' shows a command's options and exit statuses.\n");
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
    rawArguments() = fileNameArguments(int(handedOver.size()), handedOver.data(), 2);
    removeTemporaryFileOnTermination();
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == "-h" || args.first() == "--help") {
        print_usage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == "--version") {
        std::printf("kestrel-cli (Kestrel) %s\n"
                    "Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later); see LICENSE.\n",
                    KESTREL_VERSION);
        return 0;
    }
    const QString name = args.takeFirst();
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
