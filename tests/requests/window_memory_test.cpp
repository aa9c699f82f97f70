#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/main_tab.h"
#include "ui/settings.h"

// The panel's choices and the folder of the last file chosen outlive the
// window when it has a store; without one every window starts from the
// defaults and ".".
TEST(WindowMemory, ChoicesAndFolderComeBackInTheNextWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString games = dir.filePath("games");
    ASSERT_TRUE(QDir().mkpath(games));
    QSettings store(dir.filePath("kestrel.conf"), QSettings::IniFormat);

    QString firstFolder;
    {
        MainTab tab;
        tab.useMemory(&store);
        tab.chooseSaveFile = [&](QWidget*, const QString&, const QString& folder, const QString&) {
            firstFolder = folder;
            return QString();  // cancelled: the folder is only remembered for a file chosen
        };
        tab.settings->selectMapper(4);
        tab.settings->selectPrgSize(256 * 1024);
        tab.settings->selectChrSize(128 * 1024);
        tab.settings->selectRamSize(8 * 1024);
        tab.verifyCheck->setChecked(true);
        tab.submapperBox->setValue(3);
        tab.push_read_rom();
        EXPECT_EQ(firstFolder, ".");
        tab.chooseOpenFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            return games + "/save.sav";
        };
        // The file does not exist, so the job is refused in the console; the
        // folder is kept all the same, as the user went there.
        tab.push_write_ram();
    }

    MainTab next;
    next.useMemory(&store);
    EXPECT_EQ(next.settings->getMmcType(), 4);
    EXPECT_EQ(next.settings->getPrgSize(), 256 * 1024);
    EXPECT_EQ(next.settings->getChrSize(), 128 * 1024);
    EXPECT_EQ(next.settings->getRamSize(), 8 * 1024);
    EXPECT_EQ(next.settings->mapperCombo->currentText(), "4");
    EXPECT_TRUE(next.verifyCheck->isChecked());
    EXPECT_FALSE(next.nes2Check->isChecked());
    EXPECT_EQ(next.submapperBox->value(), 3);
    QString folder;
    next.chooseSaveFile = [&](QWidget*, const QString&, const QString& start, const QString&) {
        folder = start;
        return QString();
    };
    next.push_read_rom();
    EXPECT_EQ(folder, games);

    // A folder that has gone since is not offered.
    ASSERT_TRUE(QDir(games).removeRecursively());
    next.push_read_rom();
    EXPECT_EQ(folder, ".");

    // Without a store, the defaults.
    MainTab plain;
    EXPECT_EQ(plain.settings->getMmcType(), 0);
    EXPECT_FALSE(plain.verifyCheck->isChecked());
}
