#include "cartridge_info_request.h"

#include "catalogue.h"
#include "crc32.h"
#include "last_bank_switch.h"
#include "record_text.h"

#include "commands.h"
#include "device_lock.h"
#include "simulator_identity.h"
#include "volume.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace {

// Every line is translated in the context of the main tab, which shows it.

CartridgeInfo::Status readAndLookUp(DeviceLockGuard& lock, bool oldAdapter, CartridgeInfo& info)
{
    std::array<uint8_t, cartridgeBlockSize> block{};
    switch (lock.claimDevice("NES")) {
    case DeviceClaim::NotFound:
        return CartridgeInfo::Status::NoDevice;
    case DeviceClaim::Busy:
        return CartridgeInfo::Status::Busy;
    case DeviceClaim::LockFailed:
        info.lockProblem = lock.lockProblem();
        return CartridgeInfo::Status::LockFailed;
    case DeviceClaim::Claimed:
        break;
    }
    info.simulated = read_simulator_identity(info.simulates);
    // A boot loader answers the cartridge commands with nothing, so what it
    // shows at 0xE000 would be looked up as if it were a cartridge's. The
    // version is read first: it takes no command, and the boot loader
    // refuses the init.
    uint8_t version[kVersionLength] = {};
    if (!read_version(version, sizeof version))
        return CartridgeInfo::Status::VersionUnreadable;
    if (std::memcmp(version, "BOOT", 4) == 0)
        return CartridgeInfo::Status::BootLoader;
    if (device_init(oldAdapter ? 1 : 0) == 0)
        return CartridgeInfo::Status::InitFailed;
    if (device_ops.read_cpu(0xE000, block.data(), cartridgeBlockSize) != cartridgeBlockSize)
        return CartridgeInfo::Status::ReadFailed;
    if (findCartridge(block.data(), info.record) < 0) {
        const LastBankSwitch found = switchToLastBank(block.data(), info.record);
        if (found.deviceFailed)
            return CartridgeInfo::Status::ReadFailed;
        if (!found.found)
            return CartridgeInfo::Status::Unknown;
        info.foundAfterWriteAt = found.address;
    }
    info.otherMatches = processCatalogue().countKeyMatches(info.record.keyCrc) - 1;
    return CartridgeInfo::Status::Found;
}

QString sizeLine(const QString& label, int32_t bytes)
{
    return label + QString::number(bytes / 1024) + QCoreApplication::translate("MainTab", "KB");
}

QStringList describe(const CartridgeInfo& info)
{
    const CartridgeRecord& r = info.record;
    QStringList lines;
    lines << QCoreApplication::translate("MainTab", "\r\n--Cartridge information--");
    lines << QCoreApplication::translate("MainTab", "Description: ") + catalogueText(r.englishTitle);
    if (r.localTitle[0] != '\0')
        lines << QCoreApplication::translate("MainTab", "Title: ") + localTitleText(r);
    lines << QCoreApplication::translate("MainTab", "Year: ") + catalogueText(r.year);
    lines << QCoreApplication::translate("MainTab", "Publisher: ") + catalogueText(r.publisher);
    lines << sizeLine(QCoreApplication::translate("MainTab", "PRG Size: "), r.prgSize);
    lines << sizeLine(QCoreApplication::translate("MainTab", "CHR Size: "), r.chrSize);
    if (info.foundAfterWriteAt >= 0) {
        const QString address = QString::number(info.foundAfterWriteAt, 16).toUpper();
        lines << QCoreApplication::translate("MainTab",
                                             "Found after a write of $FF at $%1 switched the board to its "
                                             "last bank: it powers on in another one.")
                     .arg(address);
    }
    // A shared key is the most common cause of a wrong mapper choice, so say so.
    // Qt's %n picks plural forms only from a loaded catalogue, and English
    // runs with none (the command line loads none at all), so the English
    // singular is chosen here. The plural text stays a %n message so that a
    // language with several plural forms still gets them all.
    if (info.otherMatches == 1)
        lines << QCoreApplication::translate("MainTab", "Also matches 1 other cartridge in the database.");
    else if (info.otherMatches > 1)
        lines << QCoreApplication::translate("MainTab", "Also matches %n other cartridges in the database.",
                                             nullptr, info.otherMatches);
    return lines;
}

}  // namespace

CartridgeInfo identifyCartridge(bool oldAdapter)
{
    CartridgeInfo info;
    DeviceLockGuard lock;
    if (!lock.owns()) {
        info.status = CartridgeInfo::Status::Busy;
        return info;
    }
    info.status = readAndLookUp(lock, oldAdapter, info);
    return info;
}

namespace {

QStringList outcomeLines(const CartridgeInfo& info)
{
    switch (info.status) {
    case CartridgeInfo::Status::Busy:
        return {QCoreApplication::translate("MainTab", "The device is busy with another operation.")};
    case CartridgeInfo::Status::LockFailed:
        return {QCoreApplication::translate(
                    "MainTab", "Kestrel could not take the device's lock, so it cannot tell whether another "
                               "program is using the device (%1). Nothing was sent to the device.")
                    .arg(QString::fromStdString(info.lockProblem))};
    case CartridgeInfo::Status::NoDevice:
        return {QCoreApplication::translate("MainTab", "Can not found Cartlink.")};
    case CartridgeInfo::Status::VersionUnreadable:
        return {QCoreApplication::translate("MainTab", "Read device error,Please check device.")};
    case CartridgeInfo::Status::BootLoader:
        return {QCoreApplication::translate(
            "MainTab", "The device runs its boot loader, not its firmware, so it cannot read cartridges: a "
                       "firmware update was stopped half way. Run the firmware update to finish it, then "
                       "ask again.")};
    case CartridgeInfo::Status::InitFailed:
        return {QCoreApplication::translate("MainTab", "Initialize device error.")};
    case CartridgeInfo::Status::ReadFailed:
        return {QCoreApplication::translate("MainTab", "Read ROM error.")};
    case CartridgeInfo::Status::Unknown:
        return {QCoreApplication::translate("MainTab", "Can not auto detect cartridge information.")};
    case CartridgeInfo::Status::Found:
        return describe(info);
    }
    return {};
}

}  // namespace

QStringList cartridgeInfoLines(const CartridgeInfo& info)
{
    QStringList lines = outcomeLines(info);
    // A dump of a simulated cartridge must never pass for a real one.
    if (info.simulated && info.status != CartridgeInfo::Status::Busy &&
        info.status != CartridgeInfo::Status::LockFailed && info.status != CartridgeInfo::Status::NoDevice) {
        const QString what = info.simulates.empty()
                                 ? QCoreApplication::translate("MainTab", "no details given")
                                 : QString::fromStdString(info.simulates);
        lines.prepend(QCoreApplication::translate("MainTab", "Simulated device: %1").arg(what));
    }
    return lines;
}
