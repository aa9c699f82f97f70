#include "probed_dump_check.h"

#include "cartridge_probe_request.h"
#include "jobs/image_repeats.h"
#include "jobs/ines_header.h"

#include <QCoreApplication>
#include <QFile>

namespace {

struct Image {
    QByteArray prg;
    QByteArray chr;
};

bool readImage(const QString& path, Image& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = file.readAll();
    InesImageLayout layout;
    if (!read_ines_layout(reinterpret_cast<const uint8_t*>(all.constData()), all.size(), layout) ||
        all.size() < layout.fileSize())
        return false;
    out.prg = all.mid(layout.romOffset(), layout.prgSize);
    out.chr = all.mid(layout.romOffset() + layout.prgSize, layout.chrSize);
    return true;
}

int32_t period(const QByteArray& data, int32_t smallest)
{
    return repeat_period(reinterpret_cast<const uint8_t*>(data.constData()),
                         static_cast<int32_t>(data.size()), smallest);
}

}  // namespace

ProbedDumpCheck checkProbedDump(const QString& filePath, const std::vector<ProbeCandidate>& candidates)
{
    ProbedDumpCheck check;
    Image image;
    if (!readImage(filePath, image)) {
        check.lines << QCoreApplication::translate("MainTab", "The dump cannot be read back to check it.");
        return check;
    }
    QStringList problems;
    const int32_t prgPeriod = period(image.prg, 16384);
    if (prgPeriod < image.prg.size())
        problems
            << QCoreApplication::translate("MainTab", "its PRG repeats every %1 KiB").arg(prgPeriod / 1024);
    if (!image.chr.isEmpty()) {
        const int32_t chrPeriod = period(image.chr, 8192);
        if (chrPeriod < image.chr.size())
            problems << QCoreApplication::translate("MainTab", "its CHR repeats every %1 KiB")
                            .arg(chrPeriod / 1024);
    }
    const int n = image.prg.size();
    const int reset = static_cast<uint8_t>(image.prg[n - 4]) | static_cast<uint8_t>(image.prg[n - 3]) << 8;
    if (reset < 0x8000)
        problems << QCoreApplication::translate("MainTab", "its reset vector $%1 lies outside the cartridge")
                        .arg(QString::number(reset, 16).toUpper());
    if (problems.isEmpty()) {
        check.looksRight = true;
        check.lines << QCoreApplication::translate("MainTab",
                                                   "No sign of a wrong answer in the dump: neither PRG nor "
                                                   "CHR repeats, and its reset vector $%1 lies in the "
                                                   "image.")
                           .arg(QString::number(reset, 16).toUpper());
        return check;
    }
    check.lines
        << QCoreApplication::translate("MainTab", "The dump looks wrong: %1.").arg(problems.join(", "));
    if (candidates.size() > 1)
        check.lines << QCoreApplication::translate("MainTab", "Try the next candidate: %1")
                           .arg(dumpOptions(candidates[1]));
    else
        check.lines << QCoreApplication::translate("MainTab",
                                                   "No other candidate is known: try the sizes the repeats "
                                                   "give, or another mapper.");
    return check;
}
