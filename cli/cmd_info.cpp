// kestrel-cli info [--old-adapter]
//
// Identifies the cartridge in the device from the catalogue and prints the
// lines the window's "Info" button writes into its console: the description
// on stdout, a failure on stderr.
#include "cli_command.h"
#include "command_line.h"
#include "job_options.h"

#include "cartridge_info_request.h"
#include "user_catalogue.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char kName[] = "info";
const char kUsage[] = "[--old-adapter]";

int run(const QStringList& args)
{
    CommandLine line({switchOption("old-adapter")});
    if (!line.parse(args))
        return usageError(kName, kUsage,
                          QStringLiteral("unknown option '") + line.offending() + QStringLiteral("'"));
    if (!line.positional().isEmpty())
        return usageError(kName, kUsage,
                          QStringLiteral("unknown option '") + line.positional().first() +
                              QStringLiteral("'"));
    const bool oldAdapter = line.isSet(QStringLiteral("old-adapter"));
    const std::string appDir = QCoreApplication::applicationDirPath().toStdString();
    for (const CatalogueProblem& problem : loadUserCatalogue(appDir))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());
    return printCartridgeInfo(kName, identifyCartridge(oldAdapter));
}

const CliCommandRegistration registration{CliCommand{
    kName, kUsage, "identify the cartridge in the device", &run,
    "Reads the cartridge in the device and looks it up in the catalogue; prints\n"
    "the lines the window's \"Info\" button shows.\n\n"
    "options:\n"
    "  --old-adapter  an NES cartridge in the old adapter (the window's \"Enable old\n"
    "                 NES adapter support\")\n\n" KESTREL_DEVICE_EXIT_HELP KESTREL_CATALOGUE_EXIT_HELP}};

}  // namespace
