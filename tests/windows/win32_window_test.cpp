// The window's main tab on Windows, with the qwindows platform plugin, against
// a simulated device that wine-zip-test.sh mounts on Linux and shows as a
// removable drive letter. The buttons "Info", "Dump", "Read RAM" and "FLASH"
// are pressed as a user would press them; the file dialogs are answered by
// the test. The harness chooses the test by --gtest_filter and the cartridge
// it mounted, and names the folder of the files in KESTREL_TEST_FOLDER:
//   MainTabOnWindows.InfoDumpAndReadRam  mmc3.nes (mapper 4, 128 KiB PRG and
//                                        CHR, battery) with mmc3.sav loaded
//   MainTabOnWindows.FlashThenDumpBack   a rewritable NROM board; image.nes
//                                        is flashed and dumped back
// TranslatedWindowOnWindows needs no device: the Chinese and Japanese
// catalogues of the zip, and fonts that hold every character they show.
#include "app/translation.h"
#include "ui/console.h"
#include "ui/main_tab.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kJobDeadlineMs = 120000;
const QString kRule = "<rule>";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

class MainTabOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("KESTREL_TEST_FOLDER");
        ASSERT_FALSE(folder.isEmpty()) << "KESTREL_TEST_FOLDER names the harness's folder";
        // The device must be found by its drive letter, as on a user's machine.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("KESTREL_DEVICE_ROOT"));
        tab.chooseSaveFile = [this](QWidget*, const QString&, const QString&, const QString&) { return answer; };
        tab.chooseOpenFile = [this](QWidget*, const QString&, const QString&, const QString&) { return answer; };
    }

    QString inFolder(const char* name) const { return folder + "/" + name; }

    void setPanel(int mapper, int prgBytes, int chrBytes, int ramIndex)
    {
        tab.settings->mapperCombo->setCurrentIndex(mapper);
        tab.settings->setMmcType(mapper);
        tab.settings->selectPrgSize(prgBytes);
        tab.settings->selectChrSize(chrBytes);
        tab.settings->ramCombo->setCurrentIndex(ramIndex);
        tab.settings->setRamSize(ramIndex);
    }

    // One entry per line of text, kRule for a horizontal rule.
    QStringList entries() const
    {
        QStringList lines;
        for (QTextBlock b = tab.console->document()->firstBlock(); b.isValid(); b = b.next()) {
            if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                lines << kRule;
            else if (!b.text().trimmed().isEmpty())
                lines << b.text();
        }
        return lines;
    }

    // Presses the button with `file` as the dialog's answer and waits for the
    // job's end; the console must end with ">Success!" and its rule.
    QStringList runToSuccess(QPushButton* button, const QString& startText, const QString& file)
    {
        tab.console->clear();
        answer = file;
        button->click();
        EXPECT_EQ(entries().value(0), startText);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !tab.cancelButton->isEnabled(); }, kJobDeadlineMs));
        EXPECT_TRUE(tab.thread->wait(kJobDeadlineMs));
        QCoreApplication::processEvents();
        const QStringList lines = entries();
        EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Success!", kRule})) << lines.join('\n').toStdString();
        return lines;
    }

    QString folder;
    QString answer;
    MainTab tab;
};

TEST_F(MainTabOnWindows, InfoDumpAndReadRam)
{
    tab.show();
    tab.console->clear();
    // A synthetic cartridge is in no catalogue: the window offers to probe
    // its board, which is taken, without writes below $8000, and the panel
    // then holds what the probe found.
    QStringList questions;
    tab.confirm = [&](QWidget*, const QString& question) {
        questions << question;
        return questions.size() == 1;
    };
    tab.infoButton->click();
    const QStringList info = entries();
    EXPECT_EQ(info.mid(0, 2), (QStringList{"Simulated device: mapper 4, PRG 128 KiB, CHR 128 KiB",
                                           "Can not auto detect cartridge information."}))
        << info.join('\n').toStdString();
    EXPECT_EQ(questions.size(), 2) << info.join('\n').toStdString();
    EXPECT_EQ(tab.settings->getMmcType(), 4) << info.join('\n').toStdString();
    EXPECT_EQ(tab.settings->getPrgSize(), 131072);
    EXPECT_EQ(tab.settings->getChrSize(), 131072);

    setPanel(4, 131072, 131072, 1);
    runToSuccess(tab.dumpButton, "Reading data from ROM to file:", inFolder("dump.nes"));
    const QByteArray cart = readFile(inFolder("mmc3.nes"));
    const QByteArray dump = readFile(inFolder("dump.nes"));
    ASSERT_EQ(cart.size(), 16 + 2 * 131072);
    ASSERT_EQ(dump.size(), cart.size());
    EXPECT_TRUE(dump.mid(16) == cart.mid(16)) << "the dump is not the cartridge";

    runToSuccess(tab.readRamButton, "Reading save to file:", inFolder("read.sav"));
    const QByteArray save = readFile(inFolder("mmc3.sav"));
    ASSERT_EQ(save.size(), 8192);
    EXPECT_TRUE(readFile(inFolder("read.sav")) == save) << "the save read is not the battery RAM";
}

TEST_F(MainTabOnWindows, FlashThenDumpBack)
{
    tab.show();
    if (!tab.verifyCheck->isChecked())
        tab.verifyCheck->click();
    const QString image = inFolder("image.nes");
    const QStringList lines = runToSuccess(tab.flashButton, "Writing rom to cartridge from file:", image);

    setPanel(0, 32768, 8192, 0);
    runToSuccess(tab.dumpButton, "Reading data from ROM to file:", inFolder("after.nes"));
    const QByteArray flashed = readFile(image);
    const QByteArray after = readFile(inFolder("after.nes"));
    ASSERT_EQ(flashed.size(), 16 + 32768 + 8192);
    ASSERT_EQ(after.size(), flashed.size());
    EXPECT_TRUE(after.mid(16) == flashed.mid(16)) << "the cartridge does not hold the flashed image\n"
                                                  << lines.join('\n').toStdString();
}

// Windows has no fontconfig to find a font for a character: Qt's windows
// platform falls back through the fonts that the system lists for the
// script. A character that none of them holds is drawn as an empty box.
TEST(TranslatedWindowOnWindows, EveryButtonTextHasAFont)
{
    const struct {
        const char* language;
        QFontDatabase::WritingSystem script;
    } languages[] = {{"zh", QFontDatabase::SimplifiedChinese}, {"ja", QFontDatabase::Japanese}};
    const QFontDatabase fonts;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        QTranslator translator;
        const QString catalogue =
            installTranslation(translator, QCoreApplication::applicationDirPath(), l.language);
        ASSERT_FALSE(catalogue.isEmpty()) << "no catalogue in the folder's translations";
        const QStringList families = fonts.families(l.script);
        ASSERT_FALSE(families.isEmpty()) << "no font for the script";
        {
            MainTab tab;
            for (QPushButton* button : {tab.infoButton, tab.dumpButton, tab.readRamButton, tab.writeRamButton}) {
                const QString text = button->text();
                bool translated = false;
                for (const QChar c : text) {
                    if (c.unicode() < 0x80)
                        continue;
                    translated = true;
                    const bool drawn = std::any_of(families.begin(), families.end(), [&](const QString& family) {
                        return QFontMetrics(QFont(family)).inFont(c);
                    });
                    EXPECT_TRUE(drawn) << "no font holds U+" << std::hex << c.unicode() << " of "
                                       << text.toStdString();
                }
                EXPECT_TRUE(translated) << text.toStdString() << " is not translated";
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
