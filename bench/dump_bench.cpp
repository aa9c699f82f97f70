// A whole MMC3 dump (512 KiB PRG + 256 KiB CHR, the shipped mapper 4 script)
// on the simulated device, against the floor: reading as many bytes of
// DUMP.ROM with direct I/O in 8 KiB windows and nothing else. Both run in one
// process, interleaved round by round, and the medians are compared. The
// simulator's counters give what crossed the bus, from which the run time on
// a real USB full-speed device is projected.
//
// Then every shipped script with a floor entry (tests/mapper/dump_floor.cpp),
// at each of its sizes: the command sectors and batches it sent against its
// board's floor. Scripts without an entry are named at the end.
#include "tests/mapper/dump_floor.h"
#include "tests/support/simulated_device.h"

#include "jobs/famicom_thread.h"
#include "device/volume.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using kestrel_test::SimulatedDevice;

constexpr int kPrg = 512 * 1024;
constexpr int kChr = 256 * 1024;
constexpr int kImage = kPrg + kChr;
constexpr int kWindow = 8192;
constexpr int kRounds = 7;

// What a USB full-speed mass-storage device costs, by assumption: 12 Mbit/s
// on the wire gives about 1 MB/s of file data once protocol overhead is paid
// (1 us per byte), and every file operation (a command batch written and
// synced, or one window read) is a SCSI command, data and status exchange of
// a few 1 ms frames: 2 ms.
constexpr double kUsPerByte = 1.0;
constexpr double kMsPerOperation = 2.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The same number of bytes as the image, read from the CPU window in 8 KiB
// pieces. Returns seconds.
double readFloor(const std::string& root)
{
    const std::string path = root + "/DUMP.ROM";
    std::vector<uint8_t> window(kWindow);
    const auto start = Clock::now();
    for (int done = 0; done < kImage; done += kWindow) {
        const int64_t address = 0x8000 + (done / kWindow % 4) * kWindow;
        if (read_at(path.c_str(), window.data(), kWindow, address) != kWindow) {
            std::fprintf(stderr, "floor read failed\n");
            std::exit(1);
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct JobRun {
    double seconds = 0;
    int result = -1;
    int transfers = 0;  // block native calls: one progress report each
};

JobRun dump(const std::string& out)
{
    FamicomThread job;
    JobRun run;
    QObject::connect(
        &job, &FamicomThread::set_progress, &job, [&](int, int) { ++run.transfers; }, Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::error, &job, [&](int r) { run.result = r; }, Qt::DirectConnection);
    job.kind = JobKind::DumpRom;
    job.filePath = QString::fromStdString(out);
    job.scriptPath = QStringLiteral(KESTREL_MAPPER_DIR "/4.nut");
    job.mapper = 4;
    job.prgSize = kPrg;
    job.chrSize = kChr;
    const auto start = Clock::now();
    job.start();
    job.wait();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    --run.transfers;  // the end report's set_progress(1, 1)
    return run;
}

struct Traffic {
    int64_t batches, read, written;
};

Traffic traffic(const SimulatedDevice& device)
{
    return {device.stat("batches"),
            device.stat("bytes_read/DUMP.ROM") + device.stat("bytes_read/K-DRIVER.DMP"),
            device.stat("bytes_written")};
}

double projectedSeconds(int64_t bytes, int64_t operations)
{
    return bytes * kUsPerByte / 1e6 + operations * kMsPerOperation / 1e3;
}

double ratio(int64_t sent, int64_t floor)
{
    return floor > 0 ? double(sent) / floor : (sent == 0 ? 1.0 : 0.0);
}

// Returns false when a script is more than the margin above its floor.
bool printFloors()
{
    namespace mt = mapper_test;
    std::printf("\nCommand traffic of each script's dump against its board's floor (within %d %% passes)\n",
                mt::kFloorMarginPercent);
    std::printf("  %-7s %-28s %9s %17s %17s\n", "script", "board", "PRG+CHR", "sectors / floor",
                "batches / floor");
    bool all = true;
    for (const mt::BoardFloor& board : mt::board_floors()) {
        for (const auto& [prg, chr] : board.sizes_kib) {
            const mt::Measured measured = mt::measure_dump(board.mapper, prg, chr);
            char size[32];
            std::snprintf(size, sizeof size, "%d+%dK", prg, chr);
            if (!measured.error.empty()) {
                std::printf("  %4d.nut %-28s %9s  dump failed: %s\n", board.mapper, board.why, size,
                            measured.error.c_str());
                all = false;
                continue;
            }
            const mt::Traffic floor = mt::dump_floor(board, prg * 1024, chr * 1024);
            const bool ok = mt::within_floor(measured.sent, floor);
            all = all && ok;
            std::printf("  %4d.nut %-28.28s %9s %5lld / %-5lld %4.2f %5lld / %-5lld %4.2f%s\n", board.mapper,
                        board.why, size, static_cast<long long>(measured.sent.sectors),
                        static_cast<long long>(floor.sectors), ratio(measured.sent.sectors, floor.sectors),
                        static_cast<long long>(measured.sent.batches), static_cast<long long>(floor.batches),
                        ratio(measured.sent.batches, floor.batches), ok ? "" : "  over");
        }
    }
    std::string missing;
    for (const int mapper : mt::shipped_mappers())
        if (mt::board_floor(mapper) == nullptr)
            missing += " " + std::to_string(mapper) + ".nut";
    if (!missing.empty())
        std::printf("Scripts without a floor entry (not measured):%s\n", missing.c_str());
    return all;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "4", "--prg", "512K", "--chr", "256K"});
    if (cart.empty() || !device.mount(cart)) {
        std::fprintf(stderr, "cannot mount a simulated device: %s\n", device.error().c_str());
        return 1;
    }
    const std::string out = device.folder() + "/dump.nes";
    const std::vector<char> expected = readFile(cart);

    std::vector<double> floorTimes, jobTimes;
    JobRun last;
    Traffic perJob{};
    for (int round = 0; round < kRounds; ++round) {
        floorTimes.push_back(readFloor(device.root()));
        const Traffic before = traffic(device);
        last = dump(out);
        const Traffic after = traffic(device);
        perJob = {after.batches - before.batches, after.read - before.read, after.written - before.written};
        if (last.result != 1 || readFile(out) != expected) {
            std::fprintf(stderr, "the dump failed or differs from the cartridge\n");
            return 1;
        }
        jobTimes.push_back(last.seconds);
    }

    const double floorTime = median(floorTimes);
    const double jobTime = median(jobTimes);
    // The job's reads: its block transfers, the version string and the
    // device search's marker block.
    const int64_t jobReads = last.transfers + 2;
    const int64_t floorReads = kImage / kWindow;

    std::printf("MMC3 dump, 512 KiB PRG + 256 KiB CHR, median of %d interleaved rounds on the simulator\n",
                kRounds);
    std::printf("  raw floor (8 KiB direct reads)  %8.1f ms\n", floorTime * 1e3);
    std::printf("  dump job (mapper/4.nut)         %8.1f ms\n", jobTime * 1e3);
    std::printf("  job / floor                     %8.2f   (target <= 1.10)\n", jobTime / floorTime);
    std::printf("  bytes read per image byte       %8.3f   (target <= 1.05)\n", double(perJob.read) / kImage);
    std::printf("  command bytes per image byte    %8.3f   (512 bytes per register write)\n",
                double(perJob.written) / kImage);
    std::printf("  all bus bytes per image byte    %8.3f\n", double(perJob.read + perJob.written) / kImage);
    std::printf("  command batches per 8 KiB       %8.2f   (target <= 1)\n",
                double(perJob.batches) / (kImage / 8192));
    std::printf("  window reads per 8 KiB          %8.2f\n", double(jobReads) / (kImage / 8192));
    std::printf("Projected on a USB full-speed device (%.1f us per byte, %.1f ms per file operation):\n",
                kUsPerByte, kMsPerOperation);
    const double projectedJob = projectedSeconds(perJob.read + perJob.written, perJob.batches + jobReads);
    const double projectedFloor = projectedSeconds(kImage, floorReads);
    std::printf("  raw floor %.2f s, dump job %.2f s, ratio %.2f\n", projectedFloor, projectedJob,
                projectedJob / projectedFloor);
    device.unmount();
    printFloors();
    return 0;
}
