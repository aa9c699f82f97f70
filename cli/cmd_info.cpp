// kestrel-cli info [--json] [--old-adapter]
//
// Identifies the cartridge in the device from the catalogue and prints the
// lines the window's "Info" button writes into its console: the description
// on stdout, a failure on stderr. With --json, one JSON object on stdout
// instead, whatever the outcome; the exit status is the same.
#include "cli_command.h"
#include "command_line.h"
#include "device_report.h"
#include "job_options.h"

#include "requests/cartridge_info_request.h"
#include "catalog/record_text.h"
#include "catalog/user_catalogue.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

const char kName[] = "info";
const char kUsage[] = "[--json] [--old-adapter]";

const char* statusName(CartridgeInfo::Status status)
{
    switch (status) {
    case CartridgeInfo::Status::Busy:
        return "busy";
    case CartridgeInfo::Status::LockFailed:
        return "lock_failed";
    case CartridgeInfo::Status::NoDevice:
        return "no_device";
    case CartridgeInfo::Status::VersionUnreadable:
        return "version_unreadable";
    case CartridgeInfo::Status::BootLoader:
        return "boot_loader";
    case CartridgeInfo::Status::InitFailed:
        return "init_failed";
    case CartridgeInfo::Status::ReadFailed:
        return "read_failed";
    case CartridgeInfo::Status::Unknown:
        return "unknown";
    case CartridgeInfo::Status::Found:
        break;
    }
    return "found";
}

QString hex32(quint32 value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

// A text the row does not know is null, not a made-up value.
QJsonValue knownText(const char* bytes)
{
    const QString text = catalogueText(bytes);
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonObject cartridgeObject(const CartridgeRecord& row)
{
    const char* mirroring = row.mirroring == 1   ? "horizontal"
                            : row.mirroring == 2 ? "vertical"
                            : row.mirroring == 4 ? "four_screen"
                                                 : "unspecified";
    return {
        {QStringLiteral("title"), catalogueText(row.englishTitle)},
        {QStringLiteral("local_title"), localTitleText(row).isEmpty() ? QJsonValue() : localTitleText(row)},
        {QStringLiteral("year"), knownText(row.year)},
        {QStringLiteral("publisher"), knownText(row.publisher)},
        {QStringLiteral("board"), knownText(row.board)},
        {QStringLiteral("mapper"), row.mapper},
        {QStringLiteral("prg_size"), row.prgSize},
        {QStringLiteral("chr_size"), row.chrSize},
        {QStringLiteral("mirroring"), QLatin1String(mirroring)},
        {QStringLiteral("battery"), row.battery != 0},
        {QStringLiteral("key_crc32"), hex32(row.keyCrc)},
        {QStringLiteral("rom_crc32"), row.romCrc != 0 ? QJsonValue(hex32(row.romCrc)) : QJsonValue()}};
}

int printJson(const CartridgeInfo& info)
{
    QStringList lines;
    for (QString line : cartridgeInfoLines(info))
        lines << line.remove(QLatin1Char('\r'));
    const bool found = info.status == CartridgeInfo::Status::Found;
    const QJsonObject document{
        {QStringLiteral("status"), QLatin1String(statusName(info.status))},
        {QStringLiteral("simulated"), info.simulated},
        {QStringLiteral("cartridge"), found ? QJsonValue(cartridgeObject(info.record)) : QJsonValue()},
        {QStringLiteral("other_matches"), found ? info.otherMatches : 0},
        {QStringLiteral("lines"), QJsonArray::fromStringList(lines)}};
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
    switch (info.status) {
    case CartridgeInfo::Status::Found:
        return kExitSuccess;
    case CartridgeInfo::Status::Unknown:
        return kExitNotInCatalogue;
    case CartridgeInfo::Status::NoDevice:
        reportNoDevice(kName);
        return kExitNoDevice;
    default:
        return kExitJobFailed;
    }
}

int run(const QStringList& args)
{
    CommandLine line({switchOption("json"), switchOption("old-adapter")});
    if (!parseSwitchesOnly(kName, kUsage, line, args))
        return kExitUsage;
    const bool oldAdapter = line.isSet(QStringLiteral("old-adapter"));
    const std::string appDir = QCoreApplication::applicationDirPath().toStdString();
    for (const CatalogueProblem& problem : loadUserCatalogue(appDir))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());
    const CartridgeInfo info = identifyCartridge(oldAdapter);
    return line.isSet(QStringLiteral("json")) ? printJson(info) : printCartridgeInfo(kName, info);
}

const CliCommandRegistration registration{CliCommand{
    kName, kUsage, "identify the cartridge in the device", &run,
    "Reads the cartridge in the device and looks it up in the catalogue; prints\n"
    "the lines the window's \"Info\" button shows.\n\n"
    "options:\n"
    "  --json         one JSON object on stdout instead: \"status\" (found, unknown,\n"
    "                 no_device, busy, boot_loader, ...), \"simulated\", \"cartridge\"\n"
    "                 (title, local_title, year, publisher, board, mapper, prg_size,\n"
    "                 chr_size, mirroring, battery, key_crc32, rom_crc32; null when\n"
    "                 not found), \"other_matches\" and \"lines\" (the text lines)\n"
    "  --old-adapter  an NES cartridge in the old adapter (the window's \"Enable old\n"
    "                 NES adapter support\")\n\n" KESTREL_DEVICE_EXIT_HELP KESTREL_CATALOGUE_EXIT_HELP}};

}  // namespace
