#include "cartridge_probe_request.h"

#include "device/commands.h"
#include "device/device_lock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace {

CartridgeProbe::Status runProbe(DeviceLockGuard& lock, bool oldAdapter, CartridgeProbe& probe)
{
    switch (lock.claimDevice("NES")) {
    case DeviceClaim::NotFound:
        return CartridgeProbe::Status::NoDevice;
    case DeviceClaim::Busy:
        return CartridgeProbe::Status::Busy;
    case DeviceClaim::LockFailed:
        probe.lockProblem = lock.lockProblem();
        return CartridgeProbe::Status::LockFailed;
    case DeviceClaim::Claimed:
        break;
    }
    uint8_t version[kVersionLength] = {};
    if (!read_version(version, sizeof version))
        return CartridgeProbe::Status::VersionUnreadable;
    if (std::memcmp(version, "BOOT", 4) == 0)
        return CartridgeProbe::Status::BootLoader;
    if (device_init(oldAdapter ? 1 : 0) == 0)
        return CartridgeProbe::Status::InitFailed;
    ProbeBus bus(probe.lowWritesAllowed);
    probe.result = probeBoard(bus);
    return probe.result.deviceFailed || probe.result.candidates.empty() ? CartridgeProbe::Status::ReadFailed
                                                                        : CartridgeProbe::Status::Done;
}

QString sizeText(uint32_t bytes)
{
    return QString::number(bytes / 1024) + QStringLiteral("K");
}

const char* confidenceName(ProbeConfidence c)
{
    switch (c) {
    case ProbeConfidence::High:
        return "high";
    case ProbeConfidence::Medium:
        return "medium";
    case ProbeConfidence::Low:
        return "low";
    }
    return "low";
}

QString confidenceText(ProbeConfidence c)
{
    switch (c) {
    case ProbeConfidence::High:
        return QCoreApplication::translate("MainTab", "high");
    case ProbeConfidence::Medium:
        return QCoreApplication::translate("MainTab", "medium");
    case ProbeConfidence::Low:
        return QCoreApplication::translate("MainTab", "low");
    }
    return {};
}

QString describe(const ProbeCandidate& c)
{
    const QString chr = c.chrRam ? QCoreApplication::translate("MainTab", "CHR RAM")
                                 : QCoreApplication::translate("MainTab", "CHR %1KB").arg(c.chrSize / 1024);
    return QCoreApplication::translate("MainTab", "mapper %1 (%2), PRG %3KB, %4, confidence %5")
        .arg(c.mapper)
        .arg(QString::fromStdString(c.board))
        .arg(c.prgSize / 1024)
        .arg(chr)
        .arg(confidenceText(c.confidence));
}

QStringList answerLines(const CartridgeProbe& probe)
{
    const BoardProbeResult& r = probe.result;
    QStringList lines;
    lines << QCoreApplication::translate("MainTab", "\r\n--Board probe--");
    lines << QCoreApplication::translate("MainTab", "Likely board: %1").arg(describe(r.candidates.front()));
    lines
        << QCoreApplication::translate("MainTab", "Dump it with: %1").arg(dumpOptions(r.candidates.front()));
    for (size_t i = 1; i < r.candidates.size(); ++i)
        lines << QCoreApplication::translate("MainTab", "Or: %1; dump it with: %2")
                     .arg(describe(r.candidates[i]), dumpOptions(r.candidates[i]));
    lines << (r.saveRamSeen
                  ? QCoreApplication::translate(
                        "MainTab", "Save RAM: something answers at $6000-$7FFF, so there seems to be some.")
                  : QCoreApplication::translate(
                        "MainTab", "Save RAM: nothing answers at $6000-$7FFF; there may still be RAM that is "
                                   "switched off."));
    lines << (probe.lowWritesAllowed
                  ? QCoreApplication::translate("MainTab", "Writes below $8000 were allowed.")
                  : QCoreApplication::translate("MainTab", "Nothing was written below $8000."));
    lines << (r.restored ? QCoreApplication::translate(
                               "MainTab", "The board shows the banks it showed before the probe.")
                         : QCoreApplication::translate(
                               "MainTab",
                               "The board could not be put back as it was found: take the cartridge out and "
                               "put it back before a dump."));
    return lines;
}

}  // namespace

CartridgeProbe probeCartridge(bool oldAdapter, bool allowLowWrites)
{
    CartridgeProbe probe;
    probe.lowWritesAllowed = allowLowWrites;
    DeviceLockGuard lock;
    if (!lock.owns()) {
        probe.status = CartridgeProbe::Status::Busy;
        return probe;
    }
    probe.status = runProbe(lock, oldAdapter, probe);
    return probe;
}

QString dumpOptions(const ProbeCandidate& c)
{
    QString options = QStringLiteral("--mapper %1 --prg %2 --chr %3")
                          .arg(c.mapper)
                          .arg(sizeText(c.prgSize))
                          .arg(c.chrRam ? QStringLiteral("0") : sizeText(c.chrSize));
    // The wiring the probe told apart: the dump needs it too.
    if (c.submapper >= 0)
        options += QStringLiteral(" --submapper %1").arg(c.submapper);
    return options;
}

QStringList cartridgeProbeLines(const CartridgeProbe& probe)
{
    switch (probe.status) {
    case CartridgeProbe::Status::Busy:
        return {QCoreApplication::translate("MainTab", "The device is busy with another operation.")};
    case CartridgeProbe::Status::LockFailed:
        return {QCoreApplication::translate(
                    "MainTab", "Kestrel could not take the device's lock, so it cannot tell whether another "
                               "program is using the device (%1). Nothing was sent to the device.")
                    .arg(QString::fromStdString(probe.lockProblem))};
    case CartridgeProbe::Status::NoDevice:
        return {QCoreApplication::translate("MainTab", "Can not found Cartlink.")};
    case CartridgeProbe::Status::VersionUnreadable:
        return {QCoreApplication::translate("MainTab", "Read device error,Please check device.")};
    case CartridgeProbe::Status::BootLoader:
        return {QCoreApplication::translate(
            "MainTab", "The device runs its boot loader, not its firmware, so it cannot read cartridges: a "
                       "firmware update was stopped half way. Run the firmware update to finish it, then "
                       "ask again.")};
    case CartridgeProbe::Status::InitFailed:
        return {QCoreApplication::translate("MainTab", "Initialize device error.")};
    case CartridgeProbe::Status::ReadFailed:
        return {QCoreApplication::translate("MainTab", "Read ROM error.")};
    case CartridgeProbe::Status::Done:
        return answerLines(probe);
    }
    return {};
}

namespace {

QJsonObject candidateJson(const ProbeCandidate& c)
{
    QJsonObject o;
    o.insert(QStringLiteral("mapper"), c.mapper);
    o.insert(QStringLiteral("submapper"), c.submapper < 0 ? QJsonValue() : QJsonValue(c.submapper));
    o.insert(QStringLiteral("prg_size"), static_cast<qint64>(c.prgSize));
    o.insert(QStringLiteral("chr_size"), static_cast<qint64>(c.chrSize));
    o.insert(QStringLiteral("chr_ram"), c.chrRam);
    o.insert(QStringLiteral("confidence"), QString::fromLatin1(confidenceName(c.confidence)));
    return o;
}

}  // namespace

QString cartridgeProbeJson(const BoardProbeResult& result)
{
    QJsonObject top = result.candidates.empty() ? QJsonObject() : candidateJson(result.candidates.front());
    QJsonArray list;
    for (const ProbeCandidate& c : result.candidates)
        list.append(candidateJson(c));
    top.insert(QStringLiteral("candidates"), list);
    return QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Compact));
}
