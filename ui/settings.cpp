#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "requests/cartridge_job_request.h"
#include "requests/mapper_script_list.h"
#include "ui/size_options.h"

namespace {

constexpr int kMapperCount = 256;

template <size_t N> std::vector<int32_t> tableSizes(const SizeOption (&table)[N])
{
    std::vector<int32_t> sizes;
    for (const SizeOption& option : table)
        sizes.push_back(option.bytes);
    return sizes;
}

// The labels keep the fixed tables' style: "16 K" for ROM, "8K" for RAM,
// "NONE" for no size; larger sizes keep counting in K ("4096 K").
QString romText(int32_t bytes)
{
    return bytes == 0 ? QStringLiteral("NONE") : QString::number(bytes / 1024) + QStringLiteral(" K");
}

QString ramText(int32_t bytes)
{
    return bytes == 0 ? QStringLiteral("NONE") : QString::number(bytes / 1024) + QStringLiteral("K");
}

// Fills the box with the choices and makes `wanted` current when it is one
// of them, else the first; returns the size now current.
int32_t offer(QComboBox* combo, const std::vector<int32_t>& choices, int32_t wanted,
              QString (*label)(int32_t))
{
    combo->clear();
    for (int32_t bytes : choices)
        combo->addItem(label(bytes));
    const auto found = std::find(choices.begin(), choices.end(), wanted);
    const int index = found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    combo->setCurrentIndex(index);
    return choices.empty() ? 0 : choices[static_cast<size_t>(index)];
}

// Combo boxes only ever deliver positions inside their list; anything else
// keeps the stored value rather than read past it.
void storeByIndex(int32_t& field, const std::vector<int32_t>& choices, int index)
{
    if (index >= 0 && index < static_cast<int>(choices.size()))
        field = choices[static_cast<size_t>(index)];
}

bool selectBySize(QComboBox* combo, int32_t& field, const std::vector<int32_t>& choices, int bytes)
{
    const auto found = std::find(choices.begin(), choices.end(), bytes);
    if (found == choices.end())
        return false;
    combo->setCurrentIndex(static_cast<int>(found - choices.begin()));
    field = bytes;
    return true;
}

}  // namespace

Settings::Settings(QWidget* parent) : QGroupBox(tr("Settings"), parent), scriptFolder(mapperScriptFolder())
{
    createWidgets();
    oldAdapter = false;
    fillLayouts();
    mirroring = 0;
    fillCombos();
    connectControls();
}

void Settings::createWidgets()
{
    labelColumn = new QVBoxLayout;
    comboColumn = new QVBoxLayout;
    checkRow = new QVBoxLayout;
    choiceRow = new QHBoxLayout;
    panelLayout = new QVBoxLayout;
    mmcLabel = new QLabel(tr("MMC TYPE:"), this);
    prgLabel = new QLabel(tr("PRG SIZE:"), this);
    chrLabel = new QLabel(tr("CHR SIZE:"), this);
    ramLabel = new QLabel(tr("RAM SIZE:"), this);
    mapperCombo = new QComboBox(this);
    prgCombo = new QComboBox(this);
    chrCombo = new QComboBox(this);
    ramCombo = new QComboBox(this);
    adapterCheck = new QCheckBox(tr("Enable old NES adapter support"), this);
}

void Settings::fillLayouts()
{
    for (QLabel* label : {mmcLabel, prgLabel, chrLabel, ramLabel})
        labelColumn->addWidget(label);
    for (QComboBox* combo : {mapperCombo, prgCombo, chrCombo, ramCombo})
        comboColumn->addWidget(combo);
    checkRow->addWidget(adapterCheck);
    choiceRow->addLayout(labelColumn);
    choiceRow->addLayout(comboColumn);
    panelLayout->addLayout(choiceRow);
    panelLayout->addLayout(checkRow);
    setLayout(panelLayout);
}

void Settings::fillCombos()
{
    fillMapperCombo();
    mapperCombo->setCurrentIndex(0);
    mmcType = 0;
    prgSize = prgSizeOptions[0].bytes;
    chrSize = chrSizeOptions[0].bytes;
    ramSize = ramSizeOptions[0].bytes;
    offerSizesOfMapper();
}

// 0 to 255 whether or not they have a script, as the panel always had them;
// past 255 only the numbers with a script, in ascending order.
void Settings::fillMapperCombo()
{
    mapperNumbers.clear();
    for (int i = 0; i < kMapperCount; ++i)
        mapperNumbers.push_back(i);
    for (const MapperScriptInfo& script : listMapperScripts(scriptFolder))
        if (script.mapper >= kMapperCount)
            mapperNumbers.push_back(script.mapper);
    mapperCombo->clear();
    for (size_t i = 0; i < mapperNumbers.size(); ++i)
        mapperCombo->insertItem(static_cast<int>(i), QString::number(mapperNumbers[i]));
}

void Settings::offerSizesOfMapper()
{
    QString reason;
    if (!read_script_sizes(mapperScriptPath(scriptFolder, mmcType), mapperSizes, reason))
        mapperSizes = ScriptSizes();
    const bool declared = mapperSizes.declared && !mapperSizes.prgSizes().empty();
    prgChoices = declared ? mapperSizes.prgSizes() : tableSizes(prgSizeOptions);
    prgSize = offer(prgCombo, prgChoices, prgSize, romText);
    // A script without a RAM job still leaves the whole table: for a dump
    // the RAM size only says what the header announces (Family BASIC's
    // NROM board keeps its RAM on a battery, and no script reads it).
    ramChoices = tableSizes(ramSizeOptions);
    if (declared && !mapperSizes.ramSizes().empty()) {
        ramChoices = {0};
        for (int32_t bytes : mapperSizes.ramSizes())
            ramChoices.push_back(bytes);
    }
    ramSize = offer(ramCombo, ramChoices, ramSize, ramText);
    offerChrSizes();
}

// The CHR sizes can depend on the PRG size: two boards of one mapper number.
void Settings::offerChrSizes()
{
    const bool declared = mapperSizes.declared && !mapperSizes.prgSizes().empty();
    chrChoices = declared ? mapperSizes.chrSizes(prgSize) : tableSizes(chrSizeOptions);
    chrSize = offer(chrCombo, chrChoices, chrSize, romText);
}

void Settings::useScriptFolder(const QString& folder)
{
    scriptFolder = folder;
    fillMapperCombo();
    selectMapper(mmcType);
}

void Settings::selectMapper(int mapper)
{
    mmcType = mapper;
    const auto found = std::find(mapperNumbers.begin(), mapperNumbers.end(), mapper);
    if (found != mapperNumbers.end())
        mapperCombo->setCurrentIndex(static_cast<int>(found - mapperNumbers.begin()));
    offerSizesOfMapper();
}

void Settings::connectControls()
{
    connect(mapperCombo, QOverload<int>::of(&QComboBox::activated), this, &Settings::setMmcType);
    connect(prgCombo, QOverload<int>::of(&QComboBox::activated), this, &Settings::setPrgSize);
    connect(chrCombo, QOverload<int>::of(&QComboBox::activated), this, &Settings::setChrSize);
    connect(ramCombo, QOverload<int>::of(&QComboBox::activated), this, &Settings::setRamSize);
    connect(adapterCheck, &QCheckBox::stateChanged, this, &Settings::setCheck);
}

void Settings::selectPrgSize(int bytes)
{
    if (selectBySize(prgCombo, prgSize, prgChoices, bytes))
        offerChrSizes();
}

void Settings::selectChrSize(int bytes)
{
    selectBySize(chrCombo, chrSize, chrChoices, bytes);
}

void Settings::selectRamSize(int bytes)
{
    selectBySize(ramCombo, ramSize, ramChoices, bytes);
}

void Settings::setMmcType(int index)
{
    if (index < 0 || index >= static_cast<int>(mapperNumbers.size()))
        return;
    mmcType = mapperNumbers[static_cast<size_t>(index)];
    offerSizesOfMapper();
}

void Settings::setChrSize(int index)
{
    storeByIndex(chrSize, chrChoices, index);
}

void Settings::setPrgSize(int index)
{
    storeByIndex(prgSize, prgChoices, index);
    offerChrSizes();
}

void Settings::setRamSize(int index)
{
    storeByIndex(ramSize, ramChoices, index);
}

void Settings::setCheck(int index)
{
    oldAdapter = (index == Qt::Checked);
}

int Settings::getMmcType()
{
    return mmcType;
}

int Settings::getPrgSize()
{
    return prgSize;
}

int Settings::getChrSize()
{
    return chrSize;
}

int Settings::getRamSize()
{
    return ramSize;
}

int Settings::getMirror()
{
    return mirroring;
}

bool Settings::getCheckType()
{
    return oldAdapter;
}
