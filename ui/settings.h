#pragma once

#include <QGroupBox>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The cartridge settings the user picks for a job. Each choice is kept as a
// plain value: the combo boxes only feed it when the user picks an entry, so
// code that moves a combo box (the information request) must store the value
// itself, which selectPrgSize/selectChrSize do.
class Settings : public QGroupBox {
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr);

    // Makes the entry of that many bytes current and stores it; a size that
    // no entry has changes nothing.
    void selectPrgSize(int bytes);
    void selectChrSize(int bytes);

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
};
