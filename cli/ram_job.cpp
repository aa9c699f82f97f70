#include "ram_job.h"

#include "job_options.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// The job reads or writes at least 8 KiB; boards with more than 1 MiB of
// save RAM do not exist.
constexpr int64_t kSmallestRam = 8192;
constexpr int64_t kLargestRam = 1024 * 1024;

// A file of another size than the RAM is most likely not a save of this
// cartridge (a ROM image, a save of another game): writing it would replace
// the cartridge's save with its first bytes. A missing file is left to the
// job, which says so in the window's words.
bool saveFileFits(const char* command, const JobOptions& options)
{
    const QFileInfo file(options.file);
    if (!file.exists() || file.size() == options.ramSize)
        return true;
    std::fprintf(stderr,
                 "kestrel-cli %s: %s is %lld bytes, but the save RAM is %lld bytes. Writing it would "
                 "overwrite the save in the cartridge's battery RAM with the file's first bytes. If that is "
                 "what you want, give --force.\n",
                 command, options.file.toLocal8Bit().constData(), static_cast<long long>(file.size()),
                 static_cast<long long>(options.ramSize));
    return false;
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
    if (options.mapper < 0)
        return usageError(command, usage, QStringLiteral("--mapper is required"));
    if (options.ramSize < 0)
        return usageError(command, usage,
                          QStringLiteral("--ram is required (8K, 16K or 32K on most boards)"));
    if (options.ramSize < kSmallestRam || options.ramSize > kLargestRam || options.ramSize % 512 != 0)
        return usageError(command, usage, QStringLiteral("--ram must be a multiple of 512 from 8K to 1M"));

    if (kind == JobKind::WriteRam && !options.force && !saveFileFits(command, options))
        return kExitJobFailed;

    CartridgeJob job;
    job.kind = kind;
    job.filePath = options.file;
    job.scriptPath = scriptPathFor(options, options.mapper);
    job.mapper = options.mapper;
    job.submapper = options.submapper < 0 ? 0 : options.submapper;
    job.ramSize = static_cast<int32_t>(options.ramSize);
    // The RAM read's progress is measured against the job's PRG size; the
    // command line has no PRG size of its own to show, so it uses the RAM's.
    job.prgSize = job.ramSize;
    job.oldAdapter = options.oldAdapter;
    job.verify = options.verify;
    job.scriptTrace = options.verbose;
    return runJobInTerminal(job);
}
