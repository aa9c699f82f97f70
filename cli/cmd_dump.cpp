// kestrel-cli dump [--mapper N --prg SIZE --chr SIZE] [--submapper N] [--mirroring h|v|4|none]
//                  [--verify] [--battery] [--nes2 [--ram SIZE]] [--plain-header] [--dat FILE]...
//                  [--old-adapter] [--verbose] [--scripts DIR] OUT.nes
//
// Backs the cartridge up into an iNES image. Without --mapper the cartridge
// is identified as "Info" does and its catalogue row gives the mapper, the
// sizes, the mirroring and the submapper; options given beside it override the row. When
// several rows share the cartridge's key and differ in what the options leave
// open, nothing is dumped: the rows are listed with the options of each.
// --verify reads the cartridge twice and writes nothing unless both agree.
// When the whole image's checksum names a catalogue row, the file gets that
// row's reference header; else the header is made from the job, with the
// battery bit where the row or --battery says there is battery RAM
// (--plain-header: from the options alone). After a dump its checksums are
// looked up in the row, the --dat files and the user's own DAT files.
#include "cli_command.h"
#include "device_report.h"
#include "job_options.h"

#include "requests/cartridge_job_builders.h"
#include "requests/cartridge_job_request.h"
#include "job_runner.h"

#include "requests/cartridge_info_request.h"
#include "requests/cartridge_probe_request.h"
#include "requests/probed_dump_check.h"
#include "requests/job_files_check.h"
#include "catalog/catalogue.h"
#include "catalog/record_submapper.h"
#include "requests/catalogue_header.h"
#include "catalog/record_text.h"
#include "catalog/user_catalogue.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

const char kName[] = "dump";
const char kUsage[] =
    "[--mapper N --prg SIZE --chr SIZE] [--submapper N] [--mirroring h|v|4|none] [--verify] "
    "[--battery] [--nes2 [--ram SIZE]] [--plain-header] [--dat FILE]... [--probe [--allow-low-writes]] "
    "[--old-adapter] [--verbose] [--scripts DIR] OUT.nes";

// The largest multicarts hold 32 MiB; past 255 units (4080K of PRG, 2040K
// of CHR) the dump gets an NES 2.0 header, the only one that can state it.
constexpr int64_t kMaxPrg = int64_t{32} << 20;
constexpr int64_t kMaxChr = int64_t{32} << 20;
// The largest RAM an NES 2.0 shift count can state.
constexpr int64_t kMinNes2Ram = int64_t{64} << 1;
constexpr int64_t kMaxNes2Ram = int64_t{64} << 15;

// Whether the rows that share the cartridge's key agree on every value the
// options leave open: then it does not matter which of them it is.
bool rowsAgree(const std::vector<CartridgeRecord>& rows, const JobOptions& options)
{
    const CartridgeRecord& first = rows.front();
    for (const CartridgeRecord& row : rows) {
        if (row.mapper != first.mapper || (options.prgSize < 0 && row.prgSize != first.prgSize) ||
            (options.chrSize < 0 && row.chrSize != first.chrSize) ||
            (options.mirroring < 0 && row.mirroring != first.mirroring))
            return false;
    }
    return true;
}

std::string sizeOption(std::int32_t bytes)
{
    return std::to_string(bytes / 1024) + "K";
}

const char* mirroringOption(std::int32_t mirroring)
{
    switch (mirroring) {
    case 1:
        return "h";
    case 2:
        return "v";
    case 4:
        return "4";
    default:
        return "none";
    }
}

// The options that dump the cartridge of this row.
std::string optionsFor(const CartridgeRecord& row)
{
    return "--mapper " + std::to_string(row.mapper) + " --prg " + sizeOption(row.prgSize) + " --chr " +
           sizeOption(row.chrSize) + " --mirroring " + mirroringOption(row.mirroring);
}

void printCandidates(const std::vector<CartridgeRecord>& rows)
{
    std::fprintf(stderr,
                 "kestrel-cli dump: %d cartridges of the catalogue end with this PRG bank, and they differ "
                 "in mapper, sizes or mirroring:\n",
                 int(rows.size()));
    for (const CartridgeRecord& row : rows)
        std::fprintf(stderr, "  %s (mapper %d, PRG %s, CHR %s): %s\n",
                     catalogueText(row.englishTitle).toLocal8Bit().constData(), int(row.mapper),
                     sizeOption(row.prgSize).c_str(), sizeOption(row.chrSize).c_str(),
                     optionsFor(row).c_str());
    std::fprintf(stderr,
                 "Choose the one in the device: run the dump again with its options, for instance\n"
                 "  kestrel-cli dump %s OUT.nes\n"
                 "After the dump, its checksum names the exact cartridge (\"Identified: ...\").\n",
                 optionsFor(rows.front()).c_str());
}

// Fills what the options left open from the catalogue row of the inserted
// cartridge, and keeps the row. Otherwise returns the exit status, with the
// reason printed.
int takeFromCatalogue(JobOptions& options, std::optional<CartridgeRecord>& taken)
{
    const CartridgeInfo info = identifyCartridge(options.oldAdapter);
    const int status = printCartridgeInfo(kName, info);
    if (info.status == CartridgeInfo::Status::Unknown)
        std::fprintf(stderr, "kestrel-cli dump: this cartridge is not in the catalogue; say what it is with "
                             "--mapper N --prg SIZE --chr SIZE (and --mirroring h|v|4 if you know it); "
                             "'kestrel-cli scripts' lists the mappers that have a script\n");
    if (status != kExitSuccess)
        return status;
    const std::vector<CartridgeRecord> rows = processCatalogue().rowsWithKey(info.record.keyCrc);
    if (rows.size() > 1 && !rowsAgree(rows, options)) {
        printCandidates(rows);
        return kExitNotInCatalogue;
    }
    taken = info.record;
    options.mapper = info.record.mapper;
    if (options.prgSize < 0)
        options.prgSize = info.record.prgSize;
    if (options.chrSize < 0)
        options.chrSize = info.record.chrSize;
    if (options.mirroring < 0)
        options.mirroring = info.record.mirroring;
    // The rows that share the key may name other submappers; the one
    // identified is the board the script is told of.
    if (options.submapper < 0)
        options.submapper = recordSubmapper(info.record);
    return kExitSuccess;
}

// Fills the mapper and sizes from the board probe's first answer, after its
// lines. Otherwise returns the exit status, with the reason printed.
int takeFromProbe(JobOptions& options, std::vector<ProbeCandidate>& candidates)
{
    const CartridgeProbe probe = probeCartridge(options.oldAdapter, options.allowLowWrites);
    if (probe.status == CartridgeProbe::Status::NoDevice) {
        reportNoDevice(kName);
        return kExitNoDevice;
    }
    const bool done = probe.status == CartridgeProbe::Status::Done;
    for (QString line : cartridgeProbeLines(probe)) {
        line.remove(QLatin1Char('\r'));
        std::fprintf(done ? stdout : stderr, "%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(done ? stdout : stderr);
    if (!done)
        return kExitJobFailed;
    candidates = probe.result.candidates;
    const ProbeCandidate& first = candidates.front();
    options.mapper = first.mapper;
    options.prgSize = first.prgSize;
    options.chrSize = first.chrRam ? 0 : first.chrSize;
    if (options.submapper < 0 && first.submapper >= 0)
        options.submapper = first.submapper;
    return kExitSuccess;
}

void printProbedDumpCheck(const JobOptions& options, const std::vector<ProbeCandidate>& candidates)
{
    const ProbedDumpCheck check = checkProbedDump(options.file, candidates);
    for (const QString& line : check.lines)
        std::fprintf(check.looksRight ? stdout : stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(check.looksRight ? stdout : stderr);
}

// What --nes2, --ram and --battery allow together; empty when they fit.
QString headerOptionsMistake(const JobOptions& options)
{
    if (!options.nes2 && options.ramSize >= 0)
        return QStringLiteral("--ram goes into an NES 2.0 header only: add --nes2");
    // The header holds 64 << n bytes, n from 1 to 15: any other size would
    // be written as the next one up without a word.
    const bool headerSize = options.ramSize >= kMinNes2Ram && options.ramSize <= kMaxNes2Ram &&
                            (options.ramSize & (options.ramSize - 1)) == 0;
    if (options.ramSize >= 0 && !headerSize)
        return QStringLiteral("--ram for an NES 2.0 header is a power of two from 128 bytes to 2M "
                              "(128, 256, 512, 1K, 2K, 4K, 8K ... 2M)");
    if (options.nes2 && options.battery && options.ramSize < 0)
        return QStringLiteral("--battery with --nes2 needs --ram SIZE, the size of the battery-backed RAM");
    return {};
}

// The options as the dump job takes them; what they leave open comes from
// the row (or the probe) by now.
DumpChoices dumpChoices(const JobOptions& options)
{
    DumpChoices choices;
    static_cast<JobChoices&>(choices) = jobChoices(options);
    choices.nes2Header = options.nes2;
    choices.plainHeader = options.plainHeader;
    choices.saveRam = static_cast<int32_t>(options.ramSize);
    choices.saveRamBattery = options.battery;
    choices.battery = options.battery;
    return choices;
}

void printCheckLines(const JobOptions& options, const CartridgeRecord* row)
{
    for (QString line : dumpCheckLines(options.file, options.datFiles, row)) {
        line.remove(QLatin1Char('\r'));
        std::printf("%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(stdout);
}

int run(const QStringList& args)
{
    JobOptions options;
    JobOptionSet accepted{true, true, true, true};
    accepted.verify = true;
    accepted.dumpExtras = true;
    accepted.probe = true;
    if (!parseJobOptions(kName, kUsage, accepted, args, options))
        return kExitUsage;
    const QString headerMistake = headerOptionsMistake(options);
    if (!headerMistake.isEmpty())
        return usageError(kName, kUsage, headerMistake);
    if (options.probe && (options.mapper >= 0 || options.prgSize >= 0 || options.chrSize >= 0))
        return usageError(kName, kUsage,
                          QStringLiteral("--probe takes the mapper and sizes from the probe: leave out "
                                         "--mapper, --prg and --chr"));
    if (options.allowLowWrites && !options.probe)
        return usageError(kName, kUsage, QStringLiteral("--allow-low-writes goes with --probe"));
    if (options.mapper >= 0 && (options.prgSize < 0 || options.chrSize < 0))
        return usageError(kName, kUsage,
                          QStringLiteral("--mapper needs --prg and --chr too (--chr 0: CHR RAM)"));
    // 8 KiB is the one PRG ROM smaller than a header unit (the first NROM
    // games); NES 2.0's exponent form records it.
    if (options.prgSize >= 0 && options.prgSize != 8192 &&
        (options.prgSize == 0 || options.prgSize % 16384 != 0 || options.prgSize > kMaxPrg))
        return usageError(kName, kUsage,
                          QStringLiteral("--prg must be 8K or a multiple of 16K, from 16K to 32M"));
    if (options.chrSize >= 0 && (options.chrSize % 8192 != 0 || options.chrSize > kMaxChr))
        return usageError(kName, kUsage, QStringLiteral("--chr must be 0 or a multiple of 8K up to 32M"));
    // The user's rows serve the checks after the dump as well as the choice
    // of mapper before it.
    for (const CatalogueProblem& problem :
         loadUserCatalogue(QCoreApplication::applicationDirPath().toStdString()))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());
    // Before "Info" reaches the device: a dump over one of its DAT files
    // would destroy the file that was to check it. (Without --mapper the
    // script is not known yet: the job checks it again.)
    const QString clash = jobOutputClash(dumpJob(dumpChoices(options), nullptr), options.datFiles);
    if (!clash.isEmpty()) {
        std::fprintf(stderr, "kestrel-cli %s: %s\n", kName, clash.toLocal8Bit().constData());
        return kExitUsage;
    }
    std::vector<ProbeCandidate> candidates;
    std::optional<CartridgeRecord> row;
    if (options.probe) {
        const int status = takeFromProbe(options, candidates);
        if (status != kExitSuccess)
            return status;
    } else if (options.mapper < 0) {
        const int status = takeFromCatalogue(options, row);
        if (status != kExitSuccess)
            return status;
    }
    const CartridgeRecord* taken = row ? &*row : nullptr;

    const CartridgeJob job = dumpJob(dumpChoices(options), taken);
    const int status =
        runJobInTerminal(job, options.datFiles, taken ? dumpSettingsLines(job) : QStringList());
    if (status == kExitSuccess)
        printCheckLines(options, taken);
    if (status == kExitSuccess && options.probe)
        printProbedDumpCheck(options, candidates);
    return status;
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "back the cartridge up into a .nes file", &run,
               "Without --mapper the cartridge is identified as \"info\" does, and its\n"
               "catalogue row gives the mapper, the sizes, the mirroring and the submapper;\n"
               "options given beside it override the row. Where several cartridges of the\n"
               "catalogue share its last PRG bank and differ in these, they are listed with\n"
               "their options, and nothing is dumped. After the dump its checksum names the\n"
               "exact cartridge (\"Identified: TITLE\"), and the file gets that cartridge's\n"
               "reference header from the catalogue (NES 2.0, submapper and RAM sizes).\n\n"
               "options:\n"
               "  --mapper N         mapper number, 0-4095 (past 255: NES 2.0) (needs --prg and --chr)\n"
               "  --submapper N      the NES 2.0 submapper, 0-15: which board of the mapper\n"
               "                     number the cartridge is (recorded with --nes2)\n"
               "  --prg SIZE         PRG ROM size: 8K or a multiple of 16K, up to 32M (8K and\n"
               "                     past 4080K: NES 2.0)\n"
               "  --chr SIZE         CHR ROM size: 0 (CHR RAM) or a multiple of 8K, up to 32M\n"
               "                     (past 2040K: NES 2.0)\n"
               "  --mirroring h|v|4|none\n"
               "                     nametable mirroring written into the header\n"
               "  --verify           read the cartridge twice; write nothing unless both agree\n"
               "  --nes2             write an NES 2.0 header instead of iNES 1.0\n"
               "  --ram SIZE         save RAM size for the NES 2.0 header (needs --nes2): a\n"
               "                     power of two from 128 to 2M, as the header holds no other\n"
               "  --battery          the cartridge has battery-backed save RAM (with --nes2:\n"
               "                     needs --ram); a catalogue row with battery RAM sets it\n"
               "  --plain-header     the header from the mapper, sizes and mirroring alone,\n"
               "                     never the catalogue's reference header or battery bit\n"
               "  --dat FILE         also look the dump up in this DAT file, Logiqx XML or\n"
               "                     clrmamepro (repeatable)\n"
               "  --probe            take the mapper and sizes from the board probe\n"
               "                     (kestrel-cli probe-cart), then check the dump and name\n"
               "                     the next candidate when it looks wrong\n"
               "  --allow-low-writes with --probe: the probe may write below $8000\n"
               "  --old-adapter      an NES cartridge in the old adapter\n"
               "  --verbose          show a failed mapper script's call stack below its line\n"
               "  --scripts DIR      take the mapper scripts from DIR\n"
               "SIZE: bytes, or with K or M (32K, 1M).\n\n" KESTREL_DEVICE_EXIT_HELP
               "  4  without --mapper: the cartridge is not in the catalogue, or the\n"
               "     cartridges that share its key differ (they are listed)\n" KESTREL_INTERRUPT_EXIT_HELP}};

}  // namespace
