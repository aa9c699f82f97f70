#include "ram_job.h"

#include "device_report.h"
#include "job_options.h"

#include "requests/cartridge_job_builders.h"
#include "requests/cartridge_job_request.h"
#include "requests/save_file_fit.h"
#include "job_runner.h"

#include "catalog/catalogue.h"
#include "requests/catalogue_header.h"
#include "catalog/record_submapper.h"
#include "catalog/record_text.h"
#include "catalog/user_catalogue.h"

#include <QCoreApplication>

#include <vector>

#include <cstdio>

namespace {

// The job reads or writes at least 8 KiB; boards with more than 1 MiB of
// save RAM do not exist.
constexpr int64_t kSmallestRam = 8192;
constexpr int64_t kLargestRam = 1024 * 1024;

// A file of another size than the RAM is written only with --force, and an
// empty one never. False (reported) when it is refused.
bool saveFileAccepted(const char* command, const JobOptions& options, const SaveFileFit& fit)
{
    const QByteArray file = options.file.toLocal8Bit();
    if (fit.size == SaveFileFit::Size::Empty) {
        std::fprintf(stderr, "kestrel-cli %s: %s is empty: it holds no save to write\n", command,
                     file.constData());
        return false;
    }
    if (!fit.otherSize() || options.force)
        return true;
    const long long bytes = fit.fileBytes;
    const long long ram = fit.ramBytes;
    if (fit.size == SaveFileFit::Size::Larger)
        std::fprintf(
            stderr,
            "kestrel-cli %s: %s is %lld bytes, but the save RAM is %lld bytes. Writing it would "
            "overwrite the save in the cartridge's battery RAM with the file's first bytes. If that is "
            "what you want, give --force.\n",
            command, file.constData(), bytes, ram);
    else
        std::fprintf(stderr,
                     "kestrel-cli %s: %s is %lld bytes, but the save RAM is %lld bytes. Writing it would "
                     "overwrite the first %lld bytes of the save in the cartridge's battery RAM and keep the "
                     "other %lld. If that is what you want, give --force.\n",
                     command, file.constData(), bytes, ram, bytes, ram - bytes);
    return false;
}

// What the options leave open, from the catalogue row of the inserted
// cartridge: its mapper, and the size of its battery RAM. A row without a
// battery has no save to read or write. Returns the exit status.
int takeFromCatalogue(const char* command, JobOptions& options)
{
    // The user's own rows name cartridges as the built-in ones do, as for
    // info and dump.
    for (const CatalogueProblem& problem :
         loadUserCatalogue(QCoreApplication::applicationDirPath().toStdString()))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());
    const CartridgeInfo info = identifyCartridge(options.oldAdapter);
    const int status = printCartridgeInfo(command, info);
    if (info.status == CartridgeInfo::Status::Unknown)
        std::fprintf(stderr,
                     "kestrel-cli %s: this cartridge is not in the catalogue; say what it is with "
                     "--mapper N --ram SIZE\n",
                     command);
    if (status != kExitSuccess)
        return status;
    const std::vector<CartridgeRecord> rows = processCatalogue().rowsWithKey(info.record.keyCrc);
    for (const CartridgeRecord& row : rows) {
        const bool mapperDiffers = options.mapper < 0 && row.mapper != info.record.mapper;
        const bool ramDiffers = options.ramSize < 0 && saveRamSize(row) != saveRamSize(info.record);
        if (!mapperDiffers && !ramDiffers)
            continue;
        std::fprintf(stderr,
                     "kestrel-cli %s: %d cartridges of the catalogue end with this PRG bank, and they differ "
                     "in mapper or save RAM:\n",
                     command, int(rows.size()));
        for (const CartridgeRecord& candidate : rows)
            std::fprintf(stderr, "  %s: --mapper %d --ram %dK\n",
                         catalogueText(candidate.englishTitle).toLocal8Bit().constData(),
                         int(candidate.mapper), int(saveRamSize(candidate) / 1024));
        std::fprintf(stderr, "Choose the one in the device and run the command again with its options "
                             "(--ram 0K: no battery RAM).\n");
        return kExitNotInCatalogue;
    }
    const int32_t ram = saveRamSize(info.record);
    if (options.ramSize < 0 && ram == 0) {
        std::fprintf(stderr, "kestrel-cli %s: %s has no battery RAM, so it keeps no save to %s\n", command,
                     catalogueText(info.record.englishTitle).toLocal8Bit().constData(),
                     command[0] == 'r' ? "read" : "write");
        return kExitJobFailed;
    }
    if (options.mapper < 0)
        options.mapper = info.record.mapper;
    if (options.submapper < 0)
        options.submapper = recordSubmapper(info.record);
    if (options.ramSize < 0)
        options.ramSize = ram;
    return kExitSuccess;
}

}  // namespace

int runRamJob(const char* command, const char* usage, JobKind kind, const QStringList& args)
{
    JobOptions options;
    JobOptionSet accepted{true, false, false, true};
    // Reading twice makes sense for a read; a write has nothing to compare.
    accepted.verify = kind == JobKind::ReadRam;
    accepted.force = kind == JobKind::WriteRam;
    if (!parseJobOptions(command, usage, accepted, args, options))
        return kExitUsage;
    if (options.mapper < 0 || options.ramSize < 0) {
        const int status = takeFromCatalogue(command, options);
        if (status != kExitSuccess)
            return status;
    }
    if (options.ramSize < kSmallestRam || options.ramSize > kLargestRam || options.ramSize % 512 != 0)
        return usageError(command, usage, QStringLiteral("--ram must be a multiple of 512 from 8K to 1M"));

    const SaveFileFit fit = kind == JobKind::WriteRam
                                ? saveFileFit(options.file, static_cast<int32_t>(options.ramSize))
                                : SaveFileFit{};
    if (!saveFileAccepted(command, options, fit))
        return kExitJobFailed;

    RamChoices choices;
    static_cast<JobChoices&>(choices) = jobChoices(options);
    choices.ramSize = static_cast<int32_t>(options.ramSize);
    choices.otherSizeAccepted = fit.otherSize();
    const CartridgeJob job = ramJob(kind, choices);
    return runJobInTerminal(job, {}, {saveSettingsLine(job)});
}
