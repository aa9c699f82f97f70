#include "ui/window_memory.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSpinBox>

#include "ui/main_tab.h"
#include "ui/settings.h"

namespace {

const char kFolder[] = "files/lastFolder";
const char kMapper[] = "panel/mapper";
const char kPrg[] = "panel/prgSize";
const char kChr[] = "panel/chrSize";
const char kRam[] = "panel/ramSize";
const char kOldAdapter[] = "panel/oldAdapter";
const char kVerify[] = "checks/verify";
const char kNes2[] = "checks/nes2";
const char kSubmapper[] = "checks/submapper";

}  // namespace

QString WindowMemory::folder() const
{
    if (store_ == nullptr)
        return QStringLiteral(".");
    const QString folder = store_->value(kFolder).toString();
    // A folder that has gone since (an unplugged stick) starts from "." again.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QStringLiteral(".");
}

void WindowMemory::rememberFile(const QString& path)
{
    if (store_ == nullptr || path.isEmpty())
        return;
    store_->setValue(kFolder, QFileInfo(path).absolutePath());
}

void WindowMemory::restore(MainTab& tab) const
{
    if (store_ == nullptr || !store_->contains(kMapper))
        return;
    Settings& panel = *tab.settings;
    // The mapper first: it decides which sizes the boxes offer.
    panel.selectMapper(store_->value(kMapper).toInt());
    panel.selectPrgSize(store_->value(kPrg).toInt());
    panel.selectChrSize(store_->value(kChr).toInt());
    panel.selectRamSize(store_->value(kRam).toInt());
    panel.adapterCheck->setChecked(store_->value(kOldAdapter).toBool());
    tab.verifyCheck->setChecked(store_->value(kVerify).toBool());
    tab.nes2Check->setChecked(store_->value(kNes2).toBool());
    tab.submapperBox->setValue(store_->value(kSubmapper).toInt());
}

void WindowMemory::save(const MainTab& tab)
{
    if (store_ == nullptr)
        return;
    Settings& panel = *tab.settings;
    store_->setValue(kMapper, panel.getMmcType());
    store_->setValue(kPrg, panel.getPrgSize());
    store_->setValue(kChr, panel.getChrSize());
    store_->setValue(kRam, panel.getRamSize());
    store_->setValue(kOldAdapter, panel.getCheckType());
    store_->setValue(kVerify, tab.verifyCheck->isChecked());
    store_->setValue(kNes2, tab.nes2Check->isChecked());
    store_->setValue(kSubmapper, tab.submapperBox->value());
    store_->sync();
}
