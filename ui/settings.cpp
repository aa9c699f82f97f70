#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <iterator>

#include "ui/size_options.h"

namespace {

constexpr int kMapperCount = 256;

template <size_t N> void fillCombo(QComboBox* combo, const SizeOption (&table)[N])
{
    for (const SizeOption& option : table)
        combo->addItem(QString::fromLatin1(option.label));
    combo->setCurrentIndex(0);
}

// Combo boxes only ever deliver positions inside their table; anything else
// keeps the stored value rather than read past the table.
template <size_t N> void storeByIndex(int32_t& field, const SizeOption (&table)[N], int index)
{
    if (index >= 0 && index < static_cast<int>(N))
        field = table[index].bytes;
}

template <size_t N>
void selectBySize(QComboBox* combo, int32_t& field, const SizeOption (&table)[N], int bytes)
{
    for (const SizeOption& option : table) {
        if (option.bytes == bytes) {
            combo->setCurrentIndex(option.id);
            field = option.bytes;
            return;
        }
    }
}

}  // namespace

Settings::Settings(QWidget* parent) : QGroupBox(tr("Settings"), parent)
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
    for (int i = 0; i < kMapperCount; ++i)
        mapperCombo->insertItem(i, QString::number(i));
    mapperCombo->setCurrentIndex(0);
    mmcType = 0;
    fillCombo(prgCombo, prgSizeOptions);
    prgSize = prgSizeOptions[0].bytes;
    fillCombo(chrCombo, chrSizeOptions);
    chrSize = chrSizeOptions[0].bytes;
    fillCombo(ramCombo, ramSizeOptions);
    ramSize = ramSizeOptions[0].bytes;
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
    selectBySize(prgCombo, prgSize, prgSizeOptions, bytes);
}

void Settings::selectChrSize(int bytes)
{
    selectBySize(chrCombo, chrSize, chrSizeOptions, bytes);
}

void Settings::setMmcType(int type)
{
    mmcType = type;
}

void Settings::setChrSize(int index)
{
    storeByIndex(chrSize, chrSizeOptions, index);
}

void Settings::setPrgSize(int index)
{
    storeByIndex(prgSize, prgSizeOptions, index);
}

void Settings::setRamSize(int index)
{
    storeByIndex(ramSize, ramSizeOptions, index);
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
