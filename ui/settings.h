#pragma once

#include "jobs/script_sizes.h"

#include <QGroupBox>
#include <QString>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The cartridge settings the user picks for a job. Each choice is kept as a
// plain value: the combo boxes only feed it when the user picks an entry, so
// code that moves a combo box (the information request) must store the value
// itself, which selectMapper/selectPrgSize/selectChrSize/selectRamSize do.
//
// The mapper box holds 0 to 255, then every higher mapper number that has a
// script. The size boxes offer only the sizes that the chosen mapper's
// script declares (SIZES); for a mapper without a script, or a script that
// declares none, they offer the fixed tables of size_options.h.
class Settings : public QGroupBox {
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr);

    // Makes the entry of that many bytes current and stores it; a size that
    // no entry has changes nothing.
    void selectPrgSize(int bytes);
    void selectChrSize(int bytes);
    void selectRamSize(int bytes);
    // Makes the mapper the panel's and offers its sizes, keeping each size
    // that it allows and taking the smallest one allowed for the others. A
    // number without an entry is still stored, so that the job request says
    // which script is missing.
    void selectMapper(int mapper);
    // Takes the mappers and sizes from the scripts in this folder (the
    // program's own at construction).
    void useScriptFolder(const QString& folder);

    QComboBox* mapperCombo;
    QComboBox* prgCombo;
    QComboBox* chrCombo;
    QComboBox* ramCombo;
    QCheckBox* adapterCheck;
    QLabel* mmcLabel;
    QLabel* prgLabel;
    QLabel* chrLabel;
    QLabel* ramLabel;
    int32_t mmcType = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    int32_t mirroring = 0;
    bool oldAdapter = false;
    QVBoxLayout* labelColumn;
    QVBoxLayout* comboColumn;
    QVBoxLayout* checkRow;
    QHBoxLayout* choiceRow;
    QVBoxLayout* panelLayout;

public slots:
    void setMmcType(int type);
    void setChrSize(int index);
    void setPrgSize(int index);
    void setRamSize(int index);
    void setCheck(int index);
    int getMmcType();
    int getPrgSize();
    int getChrSize();
    int getRamSize();
    int getMirror();
    bool getCheckType();

private:
    void createWidgets();
    void fillLayouts();
    void fillCombos();
    void connectControls();
    void fillMapperCombo();
    void offerSizesOfMapper();
    void offerChrSizes();

    QString scriptFolder;
    ScriptSizes mapperSizes;
    // What each entry of the boxes stands for, by position.
    std::vector<int32_t> mapperNumbers;
    std::vector<int32_t> prgChoices;
    std::vector<int32_t> chrChoices;
    std::vector<int32_t> ramChoices;
};
