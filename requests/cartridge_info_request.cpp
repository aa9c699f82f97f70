#include "cartridge_info_request.h"

#include "cartridge_job_request.h"
#include "catalog/cartridge_table.h"
#include "catalog/catalogue.h"
#include "catalogue_header.h"
#include "catalog/crc32.h"
#include "last_bank_switch.h"
#include "jobs/job_types.h"
#include "mapper_script_list.h"
#include "catalog/record_text.h"

#include "device/commands.h"
#include "device/device_lock.h"
#include "device/simulator_identity.h"
#include "device/volume.h"

#include <QCoreApplication>
#include <QFileInfo>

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

// What the converted rows hold where their source gave no year or publisher.
const char kUnknownYear[] = "19??";
const char kUnknownPublisher[] = ">";

// The hand-kept rows' texts are all sourced, "19??" and ">" included.
bool handKeptRow(const CartridgeRecord& r)
{
    for (int i = 0; i < cartridgeTableKeptRows && i < cartridgeTableSize; ++i)
        if (cartridgeTable[i].englishTitle == r.englishTitle)
            return true;
    return false;
}

QStringList describe(const CartridgeInfo& info, const QString& scriptFolder)
{
    const CartridgeRecord& r = info.record;
    QStringList lines;
    lines << QCoreApplication::translate("MainTab", "\r\n--Cartridge information--");
    lines << QCoreApplication::translate("MainTab", "Description: ") + catalogueText(r.englishTitle);
    if (r.localTitle[0] != '\0')
        lines << QCoreApplication::translate("MainTab", "Title: ") + localTitleText(r);
    const bool kept = handKeptRow(r);
    if (kept || std::strcmp(r.year, kUnknownYear) != 0)
        lines << QCoreApplication::translate("MainTab", "Year: ") + catalogueText(r.year);
    if (kept || std::strcmp(r.publisher, kUnknownPublisher) != 0)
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
    lines << rowDetailLines(r, scriptFolder);
    return lines;
}

}  // namespace

namespace {

QString mapperLineFor(int mapper, const QString& scriptFolder)
{
    const QString path = mapperScriptPath(scriptFolder, mapper);
    if (!QFileInfo::exists(path))
        return QCoreApplication::translate("MainTab", "Mapper: %1 (no script for it)").arg(mapper);
    const QString board = scriptBoardName(path);
    if (board.isEmpty())
        return QCoreApplication::translate("MainTab", "Mapper: %1").arg(mapper);
    return QCoreApplication::translate("MainTab", "Mapper: %1 (%2)").arg(mapper).arg(board);
}

}  // namespace

QString mirroringLine(int mirroring)
{
    switch (static_cast<Mirroring>(mirroring)) {
    case Mirroring::Horizontal:
        return QCoreApplication::translate("MainTab", "Mirroring: horizontal");
    case Mirroring::Vertical:
        return QCoreApplication::translate("MainTab", "Mirroring: vertical");
    case Mirroring::FourScreen:
        return QCoreApplication::translate("MainTab", "Mirroring: four-screen");
    default:
        return QCoreApplication::translate("MainTab", "Mirroring: switched by the mapper, or not known");
    }
}

QStringList rowDetailLines(const CartridgeRecord& row, const QString& scriptFolder)
{
    QStringList lines;
    lines << mapperLineFor(row.mapper, scriptFolder);
    lines << mirroringLine(row.mirroring);
    const int32_t save = saveRamSize(row);
    lines << (save > 0
                  ? QCoreApplication::translate("MainTab", "Battery: yes, %1 KB of save RAM").arg(save / 1024)
                  : QCoreApplication::translate("MainTab", "Battery: none"));
    if (row.board[0] != '\0')
        lines << QCoreApplication::translate("MainTab", "Board: %1").arg(catalogueText(row.board));
    return lines;
}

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

QStringList outcomeLines(const CartridgeInfo& info, const QString& scriptFolder)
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
        return describe(info, scriptFolder);
    }
    return {};
}

}  // namespace

QStringList cartridgeInfoLines(const CartridgeInfo& info)
{
    return cartridgeInfoLines(info, mapperScriptFolder());
}

QStringList cartridgeInfoLines(const CartridgeInfo& info, const QString& scriptFolder)
{
    QStringList lines = outcomeLines(info, scriptFolder);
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
