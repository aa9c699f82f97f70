#include "mapper_job.h"

#include <QObject>
#include <QString>

#include <fstream>
#include <sys/stat.h>

#include "jobs/famicom_thread.h"
#include "tests/support/stream_contents.h"

namespace mapper_test {

JobResult run_job(const Job& job)
{
    FamicomThread thread;
    thread.kind = job.kind;
    thread.mapper = job.mapper;
    thread.submapper = job.submapper;
    thread.filePath = QString::fromStdString(job.file);
    const QString folder =
        job.script_dir.empty() ? QString(KESTREL_MAPPER_DIR) : QString::fromStdString(job.script_dir);
    thread.scriptPath = QString("%1/%2.nut").arg(folder).arg(job.mapper);
    thread.prgSize = job.prg;
    thread.chrSize = job.chr;
    thread.ramSize = job.ram;
    thread.mirroring = 0;
    thread.oldAdapter = false;
    thread.verify = job.verify;
    thread.flashUnknownChip = job.flash_unknown_chip;

    JobResult result;
    // Emitted on the worker; read here only after wait().
    QObject::connect(
        &thread, &FamicomThread::log, &thread,
        [&result](const QString& text) { result.log += text.toStdString() + "\n"; }, Qt::DirectConnection);
    QObject::connect(
        &thread, &FamicomThread::error, &thread, [&result](int err) { result.result = err; },
        Qt::DirectConnection);
    thread.start();
    thread.wait();
    result.ok = result.result == 1;
    return result;
}

void write_file(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Past 255 units an NES 2.0 header holds the counts' high nibbles in byte 9;
// a nibble of 0xF gives the size in the exponent form instead (8 KiB PRG).
int area_bytes(const Bytes& nes, uint8_t low, int high, int unit)
{
    if ((nes[7] & 0x0C) != 0x08)
        return low * unit;
    if (high == 0x0F)
        return (1 << (low >> 2)) * ((low & 3) * 2 + 1);
    return (high << 8 | low) * unit;
}

}  // namespace

int prg_bytes(const Bytes& nes)
{
    if (nes.size() < 16)
        return 0;
    return area_bytes(nes, nes[4], nes[9] & 0x0F, 0x4000);
}

int chr_bytes(const Bytes& nes)
{
    if (nes.size() < 16)
        return 0;
    return area_bytes(nes, nes[5], nes[9] >> 4, 0x2000);
}

Bytes rom_data(const Bytes& nes)
{
    const size_t end = 16 + static_cast<size_t>(prg_bytes(nes)) + static_cast<size_t>(chr_bytes(nes));
    if (nes.size() < end)
        return {};
    return Bytes(nes.begin() + 16, nes.begin() + static_cast<std::ptrdiff_t>(end));
}

Bytes pattern(size_t size, uint32_t seed)
{
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

std::string test_rom(const std::string& relative_path)
{
    const std::string path = std::string(KESTREL_TEST_ROMS) + "/" + relative_path;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? path : std::string();
}

}  // namespace mapper_test
