#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "layout_items.h"
#include "ui/settings.h"

namespace {

struct Values {
    int mmcType, prgSize, chrSize, ramSize, mirror;
    bool check;
};

Values valuesOf(Settings& s)
{
    return {s.getMmcType(), s.getPrgSize(), s.getChrSize(), s.getRamSize(), s.getMirror(), s.getCheckType()};
}

void expectValues(Settings& s, const Values& v)
{
    EXPECT_EQ(s.getMmcType(), v.mmcType);
    EXPECT_EQ(s.getPrgSize(), v.prgSize);
    EXPECT_EQ(s.getChrSize(), v.chrSize);
    EXPECT_EQ(s.getRamSize(), v.ramSize);
    EXPECT_EQ(s.getMirror(), v.mirror);
    EXPECT_EQ(s.getCheckType(), v.check);
}

QStringList entries(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

}  // namespace

TEST(Settings, StartsAtTheDefaults)
{
    Settings s;
    EXPECT_EQ(s.title(), "Settings");
    expectValues(s, {0, 16384, 0, 0, 0, false});
    EXPECT_EQ(s.mapperCombo->currentText(), "0");
    EXPECT_EQ(s.prgCombo->currentText(), "16 K");
    EXPECT_EQ(s.chrCombo->currentText(), "NONE");
    EXPECT_EQ(s.ramCombo->currentText(), "NONE");
    EXPECT_FALSE(s.adapterCheck->isChecked());
}

TEST(Settings, ComboEntriesAreTheUntranslatedLabels)
{
    Settings s;
    ASSERT_EQ(s.mapperCombo->count(), 256);
    EXPECT_EQ(s.mapperCombo->itemText(7), "7");
    EXPECT_EQ(s.mapperCombo->itemText(255), "255");
    EXPECT_EQ(entries(s.prgCombo),
              QStringList({"16 K", "32 K", "64 K", "128 K", "256 K", "512 K", "1024 K", "2048 K"}));
    EXPECT_EQ(entries(s.chrCombo),
              QStringList({"NONE", "8 K", "16 K", "32 K", "64 K", "128 K", "256 K", "512 K", "1024 K"}));
    EXPECT_EQ(entries(s.ramCombo), QStringList({"NONE", "8K", "16K", "32K"}));
}

TEST(Settings, EachLabelStandsLeftOfItsComboAndTheCheckBoxBelow)
{
    Settings s;
    EXPECT_EQ(layoutItems(s.layout()), (QList<QObject*>{s.choiceRow, s.checkRow}));
    EXPECT_EQ(layoutItems(s.choiceRow), (QList<QObject*>{s.labelColumn, s.comboColumn}));
    EXPECT_EQ(layoutItems(s.labelColumn), (QList<QObject*>{s.mmcLabel, s.prgLabel, s.chrLabel, s.ramLabel}));
    EXPECT_EQ(layoutItems(s.comboColumn),
              (QList<QObject*>{s.mapperCombo, s.prgCombo, s.chrCombo, s.ramCombo}));
    EXPECT_EQ(layoutItems(s.checkRow), (QList<QObject*>{s.adapterCheck}));
    EXPECT_EQ(s.mmcLabel->text(), "MMC TYPE:");
    EXPECT_EQ(s.prgLabel->text(), "PRG SIZE:");
    EXPECT_EQ(s.chrLabel->text(), "CHR SIZE:");
    EXPECT_EQ(s.ramLabel->text(), "RAM SIZE:");
    EXPECT_EQ(s.adapterCheck->text(), "Enable old NES adapter support");
}

// Picks go through the keyboard, as a user's would, so they test the
// connections as well as the setters.
TEST(Settings, UserPicksStoreTheChosenValue)
{
    struct Case {
        const char* what;
        QComboBox* Settings::*combo;
        QList<Qt::Key> keys;
        QString shown;
        int (Settings::*getter)();
        int expected;
    } cases[] = {
        {"PRG 2048 K", &Settings::prgCombo, {Qt::Key_End}, "2048 K", &Settings::getPrgSize, 2097152},
        {"PRG back to 16 K",
         &Settings::prgCombo,
         {Qt::Key_End, Qt::Key_Home},
         "16 K",
         &Settings::getPrgSize,
         16384},
        {"CHR NONE again",
         &Settings::chrCombo,
         {Qt::Key_End, Qt::Key_Home},
         "NONE",
         &Settings::getChrSize,
         0},
        {"CHR 8 K", &Settings::chrCombo, {Qt::Key_Down}, "8 K", &Settings::getChrSize, 8192},
        {"RAM 32K", &Settings::ramCombo, {Qt::Key_End}, "32K", &Settings::getRamSize, 32768},
        {"mapper 255", &Settings::mapperCombo, {Qt::Key_End}, "255", &Settings::getMmcType, 255},
        {"mapper 1", &Settings::mapperCombo, {Qt::Key_Down}, "1", &Settings::getMmcType, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        QComboBox* combo = s.*c.combo;
        for (Qt::Key key : c.keys)
            QTest::keyClick(combo, key);
        EXPECT_EQ(combo->currentText(), c.shown);
        EXPECT_EQ((s.*c.getter)(), c.expected);
    }
}

TEST(Settings, CheckBoxTogglesOldAdapterSupport)
{
    Settings s;
    s.adapterCheck->click();
    EXPECT_TRUE(s.getCheckType());
    s.adapterCheck->click();
    EXPECT_FALSE(s.getCheckType());
}

TEST(Settings, ChangingACurrentIndexByCodeRunsNoSetter)
{
    Settings s;
    const Values before = valuesOf(s);
    s.mapperCombo->setCurrentIndex(42);
    s.prgCombo->setCurrentIndex(5);
    s.chrCombo->setCurrentIndex(3);
    s.ramCombo->setCurrentIndex(2);
    expectValues(s, before);
}

TEST(Settings, SelectBySizeMovesComboAndValueOnlyOnAnExactEntry)
{
    struct Case {
        const char* what;
        void (Settings::*select)(int);
        QComboBox* Settings::*combo;
        int (Settings::*getter)();
        int bytes;
        QString shown;  // after a first pick of "128 K"
        int stored;
    } cases[] = {
        {"PRG 512 K", &Settings::selectPrgSize, &Settings::prgCombo, &Settings::getPrgSize, 524288, "512 K",
         524288},
        {"PRG 24 K has no entry", &Settings::selectPrgSize, &Settings::prgCombo, &Settings::getPrgSize, 24576,
         "128 K", 131072},
        {"PRG has no NONE", &Settings::selectPrgSize, &Settings::prgCombo, &Settings::getPrgSize, 0, "128 K",
         131072},
        {"CHR NONE", &Settings::selectChrSize, &Settings::chrCombo, &Settings::getChrSize, 0, "NONE", 0},
        {"CHR stops at 1024 K", &Settings::selectChrSize, &Settings::chrCombo, &Settings::getChrSize, 2097152,
         "128 K", 131072},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        (s.*c.select)(131072);
        (s.*c.select)(c.bytes);
        EXPECT_EQ((s.*c.combo)->currentText(), c.shown);
        EXPECT_EQ((s.*c.getter)(), c.stored);
    }
}

// A folder of scripts for the panel to offer: NROM's two PRG sizes, a board
// whose CHR sizes depend on its PRG size, save RAM, and mappers past 255.
class ScriptedSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        script(0, "SIZES <- { prg = [0x4000, 0x8000], chr = [0, 0x2000] };");
        script(34, "SIZES <- [ { prg = [0x8000, 0x10000, 0x200000], chr = [0, 0x2000] },\n"
                   "           { prg = [0x10000], chr = [0x4000, 0x100000] } ];");
        script(1, "SIZES <- { prg = [0x20000, 0x40000], chr = [0, 0x2000], ram = [0x2000, 0x8000] };");
        script(268, "SIZES <- { prg = [0x8000, 0x2000000], chr = [0] };");
        script(1000, "SIZES <- { prg = [0x8000], chr = [0] };");
        script(7, "function cpu_dump(d, prg, unused) {}");  // declares nothing
        s.useScriptFolder(folder.path());
    }

    void script(int mapper, const char* text)
    {
        QFile file(folder.filePath(QString::number(mapper) + ".nut"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
    Settings s;
};

TEST_F(ScriptedSettings, TheMapperBoxListsMappersPast255WithAScriptAfter255)
{
    ASSERT_EQ(s.mapperCombo->count(), 258);
    EXPECT_EQ(s.mapperCombo->itemText(255), "255");
    EXPECT_EQ(s.mapperCombo->itemText(256), "268");
    EXPECT_EQ(s.mapperCombo->itemText(257), "1000");
    s.setMmcType(256);  // what the user's pick of "268" calls
    EXPECT_EQ(s.getMmcType(), 268);
    EXPECT_EQ(entries(s.prgCombo), QStringList({"32 K", "32768 K"}));
    s.selectMapper(1000);
    EXPECT_EQ(s.mapperCombo->currentText(), "1000");
    EXPECT_EQ(s.getMmcType(), 1000);
    // A number without an entry is stored all the same, for the request to
    // say which script is missing.
    s.selectMapper(3000);
    EXPECT_EQ(s.getMmcType(), 3000);
}

TEST_F(ScriptedSettings, TheSizeBoxesOfferWhatTheMappersScriptDeclares)
{
    // Mapper 0 at the start: its sizes, the smallest current.
    EXPECT_EQ(entries(s.prgCombo), QStringList({"16 K", "32 K"}));
    EXPECT_EQ(entries(s.chrCombo), QStringList({"NONE", "8 K"}));
    EXPECT_EQ(s.getPrgSize(), 0x4000);

    // A mapper that does not have the current size takes its smallest.
    s.setMmcType(1);
    EXPECT_EQ(entries(s.prgCombo), QStringList({"128 K", "256 K"}));
    EXPECT_EQ(entries(s.ramCombo), QStringList({"NONE", "8K", "32K"}));
    EXPECT_EQ(s.getPrgSize(), 0x20000);
    s.setPrgSize(1);
    s.setRamSize(2);
    EXPECT_EQ(s.getRamSize(), 0x8000);

    // One that has it keeps it.
    s.selectMapper(34);
    EXPECT_EQ(entries(s.prgCombo), QStringList({"32 K", "64 K", "2048 K"}));
    EXPECT_EQ(s.getPrgSize(), 0x8000);
    // Two boards: the CHR sizes follow the PRG size picked.
    EXPECT_EQ(entries(s.chrCombo), QStringList({"NONE", "8 K"}));
    s.setPrgSize(1);
    EXPECT_EQ(entries(s.chrCombo), QStringList({"NONE", "8 K", "16 K", "1024 K"}));
    s.setChrSize(3);
    EXPECT_EQ(s.getChrSize(), 0x100000);
    s.selectPrgSize(0x200000);
    EXPECT_EQ(entries(s.chrCombo), QStringList({"NONE", "8 K"}));
    EXPECT_EQ(s.getChrSize(), 0) << "the CHR size that board lacks gives way to its smallest";
    // The catalogue row's sizes, as "Info" selects them.
    s.selectMapper(34);
    s.selectPrgSize(0x10000);
    s.selectChrSize(0x4000);
    EXPECT_EQ(s.prgCombo->currentText(), "64 K");
    EXPECT_EQ(s.chrCombo->currentText(), "16 K");

    // A script that declares nothing, and a mapper without a script: the
    // fixed tables.
    for (int mapper : {7, 9}) {
        s.selectMapper(mapper);
        EXPECT_EQ(s.prgCombo->count(), 8);
        EXPECT_EQ(s.chrCombo->count(), 9);
        EXPECT_EQ(s.ramCombo->count(), 4);
    }
}
