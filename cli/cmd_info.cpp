// kestrel-cli info [--old-adapter]
//
// Identifies the cartridge in the device from the catalogue and prints the
// lines the window's "Info" button writes into its console. Exit status 0
// when the cartridge was found in the catalogue, 1 otherwise.
#include "cli_command.h"

#include "cartridge_info_request.h"
#include "user_catalogue.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    // The first line starts with a Windows line break meant for the console
    // view; a terminal only needs the newline.
    QString text = line;
    text.remove(QLatin1Char('\r'));
    std::printf("%s\n", text.toLocal8Bit().constData());
}

int run(const QStringList& args)
{
    bool oldAdapter = false;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--old-adapter")) {
            oldAdapter = true;
        } else {
            std::fprintf(stderr, "kestrel-cli info: unknown option '%s'\n", arg.toLocal8Bit().constData());
            return 2;
        }
    }
    const std::string appDir = QCoreApplication::applicationDirPath().toStdString();
    for (const CatalogueProblem& problem : loadUserCatalogue(appDir))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());

    const CartridgeInfo info = identifyCartridge(oldAdapter);
    for (const QString& line : cartridgeInfoLines(info))
        printLine(line);
    std::fflush(stdout);
    return info.status == CartridgeInfo::Status::Found ? 0 : 1;
}

const CliCommandRegistration registration{
    CliCommand{"info", "[--old-adapter]", "identify the cartridge in the device", &run}};

}  // namespace
