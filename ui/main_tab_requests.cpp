// The main tab's cartridge requests. Until each one is built it tells the user
// so in the console; none of them may pretend to have done anything.
#include "ui/main_tab.h"

#include "cartridge_info_request.h"
#include "ui/console.h"
#include "ui/settings.h"

#include <QComboBox>

namespace {

// Copies what the catalogue knows into the panel. The combo boxes move by
// code here, which fires no setter, so the values are stored directly.
void applyToSettings(Settings& settings, const CartridgeRecord& record)
{
    settings.mmcType = record.mapper;
    settings.mapperCombo->setCurrentIndex(record.mapper);
    settings.selectPrgSize(record.prgSize);
    settings.selectChrSize(record.chrSize);
    settings.mirroring = record.mirroring;
}

}  // namespace

// Runs on the GUI thread from start to end; the device lock keeps it from
// overlapping a cartridge job or a firmware update.
void MainTab::push_info()
{
    const CartridgeInfo result = identifyCartridge(settings->getCheckType());
    for (const QString& line : cartridgeInfoLines(result))
        info(line);
    if (result.status != CartridgeInfo::Status::Found)
        return;
    applyToSettings(*settings, result.record);
    console->appendSeparator();
}

void MainTab::push_read_rom()
{
    info(tr("Dumping ROM is not available yet."));
}

void MainTab::push_read_ram()
{
    info(tr("Reading save RAM is not available yet."));
}

void MainTab::push_write_flash()
{
    info(tr("Flashing ROM is not available yet."));
}

void MainTab::push_write_ram()
{
    info(tr("Writing save RAM is not available yet."));
}
