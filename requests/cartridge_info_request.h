// The "Info" request: finds the device, reads what the cartridge shows at
// 0xE000 and looks it up in the catalogue. The window and kestrel-cli both
// run it and print the same lines.
#pragma once

#include "catalog/cartridge_record.h"

#include <QString>
#include <QStringList>

#include <string>

struct CartridgeInfo {
    enum class Status {
        Busy,
        LockFailed,
        NoDevice,
        VersionUnreadable,
        BootLoader,
        InitFailed,
        ReadFailed,
        Unknown,
        Found
    };

    Status status = Status::NoDevice;
    CartridgeRecord record{};  // valid only when status is Found
    int otherMatches = 0;      // further catalogue rows that share the key
    // Where the write of $FF went that showed the last bank (boards that
    // power on in another one); -1 when the power-on bank was found.
    int foundAfterWriteAt = -1;
    bool simulated = false;   // the device found is kestrel-devsim
    std::string simulates;    // what it says it simulates, when simulated
    std::string lockProblem;  // why the device lock could not be tried, for LockFailed
};

// Runs the whole device sequence under the device lock; a second user of the
// device gets Busy and nothing is sent.
CartridgeInfo identifyCartridge(bool oldAdapter);

// The console lines for the outcome, translated in the main tab's context:
// one failure line, or the cartridge's description, after a line that says
// so when the device is a simulated one.
// The mapper line names the board of the mapper's script in the program's
// script folder, or in `scriptFolder`.
QStringList cartridgeInfoLines(const CartridgeInfo& info);
QStringList cartridgeInfoLines(const CartridgeInfo& info, const QString& scriptFolder);

// What a row says of the board beyond its title and sizes: the mapper with
// its script's board name, the mirroring, the battery and its save RAM size,
// and the board, as "Info" prints them and a dump without options repeats
// them.
QStringList rowDetailLines(const CartridgeRecord& row, const QString& scriptFolder);

// "Mirroring: ..." for a Mirroring code.
QString mirroringLine(int mirroring);
