// A 512 KiB PRG flash on each rewritable board that takes one, with the
// shipped script, against the protocol's floor: a bulk program sector
// carries 480 payload bytes, so 512 KiB need at least 1093 sectors, and a
// bulk program's 16-bit length makes at least 9 batches of them. Printed:
// the sectors and batches the whole job sent (chip check, erase, bank
// switches included) and the program sectors alone, each against the floor;
// the job's time on the simulator and that of its programming step; and a
// time projected for a USB full-speed device from the simulator's counters.
#include "tests/support/simulated_device.h"

#include "jobs/famicom_thread.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using kestrel_test::SimulatedDevice;

constexpr int64_t kPrg = 512 * 1024;
constexpr int64_t kPayload = 480;
constexpr int64_t kLongestProgram = 0xFFFF;
constexpr int64_t kSectorFloor = (kPrg + kPayload - 1) / kPayload;
constexpr int64_t kBatchFloor = (kPrg + kLongestProgram - 1) / kLongestProgram;
constexpr double kUsPerByte = 1.0;       // as the dump benchmark assumes
constexpr double kMsPerOperation = 2.0;  //

struct Board {
    const char* name;
    int mapper;
};

// Rewritable boards with 512 KiB of PRG flash.
const Board kBoards[] = {{"flash-txrom", 4}, {"flash-unrom512", 30}, {"flash-uxrom", 2}, {"flash-sxrom", 1}};

struct FlashRun {
    int result = -1;
    double seconds = 0;
    double programSeconds = 0;
};

FlashRun flash(const std::string& image, int mapper)
{
    FamicomThread job;
    FlashRun run;
    Clock::time_point programStart{};
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            if (line == "Start flash PRG...")
                programStart = Clock::now();
            else if (line == "Flash PRG finish.")
                run.programSeconds = std::chrono::duration<double>(Clock::now() - programStart).count();
        },
        Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::error, &job, [&](int r) { run.result = r; }, Qt::DirectConnection);
    job.kind = JobKind::FlashRom;
    job.filePath = QString::fromStdString(image);
    job.scriptPath = QStringLiteral(KESTREL_MAPPER_DIR "/%1.nut").arg(mapper);
    job.mapper = mapper;
    const auto start = Clock::now();
    job.start();
    job.wait();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

int64_t allSectors(const SimulatedDevice& device)
{
    // The counters file lists sectors by command; these are all a flash sends.
    int64_t sum = 0;
    for (const char* code : {"0E00", "0E01", "0E02", "0E03", "0E04", "0E05", "0E06", "0E07", "0E08", "0E09",
                             "0E0A", "0E0B", "F004"})
        sum += std::max<int64_t>(0, device.stat(std::string("sectors/") + code));
    return sum;
}

double percentOver(int64_t sent, int64_t floor)
{
    return 100.0 * double(sent - floor) / double(floor);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf(
        "Flash of a 512 KiB PRG image (no CHR), floor: %lld sectors of %lld payload bytes, %lld batches\n",
        static_cast<long long>(kSectorFloor), static_cast<long long>(kPayload),
        static_cast<long long>(kBatchFloor));
    std::printf("  %-15s %-7s %20s %20s %18s %9s %9s %10s\n", "board", "script", "sectors / floor",
                "program sectors", "batches / floor", "job s", "program s", "USB FS s");
    for (const Board& board : kBoards) {
        SimulatedDevice device;
        const std::string mapper = std::to_string(board.mapper);
        const std::string image = device.make_cart(
            {"--mapper", mapper, "--prg", "512K", "--chr", "0K", "--seed", "3"}, "image.nes");
        const std::string before = device.make_cart(
            {"--mapper", mapper, "--prg", "512K", "--chr", "0K", "--seed", "4"}, "before.nes");
        if (image.empty() || before.empty() ||
            !device.mount(before, {"--board", board.name, "--erase-ms", "0"})) {
            std::printf("  %-15s cannot mount: %s\n", board.name, device.error().c_str());
            continue;
        }
        const FlashRun run = flash(image, board.mapper);
        const int64_t sectors = allSectors(device);
        const int64_t program = device.stat("sectors/0E09");
        const int64_t batches = device.stat("batches");
        const int64_t bytes = device.stat("bytes_written") + device.stat("bytes_read/DUMP.ROM") +
                              device.stat("bytes_read/K-DRIVER.DMP");
        const double projected = bytes * kUsPerByte / 1e6 + batches * kMsPerOperation / 1e3;
        if (run.result != 1) {
            std::printf("  %-15s the flash failed\n", board.name);
            continue;
        }
        std::printf("  %-15s %4d.nut %5lld / %lld %+5.1f%% %6lld %+5.1f%% %6lld / %lld %8.2f %9.2f %10.2f\n",
                    board.name, board.mapper, static_cast<long long>(sectors),
                    static_cast<long long>(kSectorFloor), percentOver(sectors, kSectorFloor),
                    static_cast<long long>(program), percentOver(program, kSectorFloor),
                    static_cast<long long>(batches), static_cast<long long>(kBatchFloor), run.seconds,
                    run.programSeconds, projected);
    }
    std::printf("(job s includes the erase wait, which polls once a second)\n");
    return 0;
}
