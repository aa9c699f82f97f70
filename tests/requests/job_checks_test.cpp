// The check boxes below the settings panel ("Verify", "NES 2.0 header"):
// what a dump does with each of them, run against a simulated device, and
// the check lines that come after every dump.
#include "tests/support/simulated_device.h"

#include "requests/cartridge_job_request.h"
#include "ui/console.h"
#include "ui/main_tab.h"
#include "ui/settings.h"
#include "catalog/user_catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "tests/support/stream_contents.h"

namespace {

using kestrel_test::SimulatedDevice;
using Bytes = std::vector<uint8_t>;

constexpr int kJobDeadlineMs = 120000;

constexpr auto readBytes = &kestrel_test::file_contents<Bytes>;

class JobChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab.chooseSaveFile = [this](QWidget*, const QString&, const QString&, const QString&) {
            return answer;
        };
        cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--mirroring", "v"});
        ASSERT_FALSE(cart.empty()) << device.error();
        tab.settings->mapperCombo->setCurrentIndex(0);
        tab.settings->setMmcType(0);
        tab.settings->selectPrgSize(32768);
        tab.settings->selectChrSize(8192);
        tab.settings->mirroring = 2;
    }

    void setRamIndex(int index)
    {
        tab.settings->ramCombo->setCurrentIndex(index);
        tab.settings->setRamSize(index);
    }

    QStringList lines() const
    {
        QStringList all;
        for (QTextBlock b = tab.console->document()->firstBlock(); b.isValid(); b = b.next())
            if (!b.text().trimmed().isEmpty())
                all << b.text();
        return all;
    }

    // Dumps into `file` and returns the console's lines once the job is over.
    QStringList dump(const QString& file)
    {
        tab.console->clear();
        answer = file;
        tab.dumpButton->click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !tab.cancelButton->isEnabled(); }, kJobDeadlineMs));
        EXPECT_TRUE(tab.thread->wait(kJobDeadlineMs));
        QCoreApplication::processEvents();
        return lines();
    }

    QString inFolder(const char* name) const { return QString::fromStdString(device.folder() + "/" + name); }

    SimulatedDevice device;
    MainTab tab;
    QString answer;
    std::string cart;
};

TEST_F(JobChecksTest, BothBoxesStartOffBelowThePanel)
{
    EXPECT_EQ(tab.verifyCheck->text(), "Verify");
    EXPECT_EQ(tab.nes2Check->text(), "NES 2.0 header");
    EXPECT_FALSE(tab.verifyCheck->isChecked());
    EXPECT_FALSE(tab.nes2Check->isChecked());
}

TEST_F(JobChecksTest, EachBoxChangesTheDumpAsItSays)
{
    struct Case {
        const char* name;
        bool verify;
        bool nes2;
        int ramIndex;
        std::vector<const char*> unstable;
        bool succeeds;
        uint8_t flags6;
        uint8_t flags7;
        uint8_t ramShifts;
        const char* says;  // a line the console must show; "" for none
    } cases[] = {
        // The panel's RAM is battery RAM: iNES 1.0 says so too.
        {"neither, the panel's 8K RAM", false, false, 1, {}, true, 0x03, 0x00, 0x00, ""},
        {"neither, no RAM", false, false, 0, {}, true, 0x01, 0x00, 0x00, ""},
        {"verify, clean", true, false, 0, {}, true, 0x01, 0x00, 0x00, "Both reads agree."},
        {"verify, unstable",
         true,
         false,
         0,
         {"--unstable-reads", "0x8040"},
         false,
         0,
         0,
         0,
         "PRG: the two reads differ in 1 bytes, from offset 0x000040 to 0x000040."},
        {"NES 2.0 with the panel's 8K RAM", false, true, 1, {}, true, 0x03, 0x08, 0x70, ""},
        {"NES 2.0 without RAM", false, true, 0, {}, true, 0x01, 0x08, 0x00, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(device.mount(cart, std::vector<std::string>(c.unstable.begin(), c.unstable.end())))
            << device.error();
        tab.verifyCheck->setChecked(c.verify);
        tab.nes2Check->setChecked(c.nes2);
        setRamIndex(c.ramIndex);
        const std::string file = device.folder() + "/dump.nes";
        std::remove(file.c_str());

        const QStringList shown = dump(QString::fromStdString(file));
        EXPECT_EQ(shown.contains(">Success!"), c.succeeds) << shown.join('\n').toStdString();
        EXPECT_EQ(shown.contains("Reading again to compare..."), c.verify);
        if (*c.says) {
            EXPECT_TRUE(shown.contains(c.says)) << shown.join('\n').toStdString();
        }
        const Bytes written = readBytes(file);
        if (c.succeeds) {
            ASSERT_EQ(written.size(), readBytes(cart).size());
            EXPECT_EQ(written[6], c.flags6);
            EXPECT_EQ(written[7], c.flags7);
            EXPECT_EQ(written[10], c.ramShifts);
        } else {
            EXPECT_TRUE(written.empty()) << "a dump that failed its check leaves no file";
        }
        ASSERT_TRUE(device.unmount()) << device.error();
    }
}

// The submapper box names the board to the job as --submapper does: an
// Aladdin Deck Enhancer cartridge (mapper 232, submapper 1) dumps right only
// with it, and an NES 2.0 header records it. "Info" sets the box from the
// cartridge's catalogue row.
TEST_F(JobChecksTest, SubmapperBoxNamesTheBoardToTheDump)
{
    EXPECT_EQ(tab.submapperLabel->text(), "Submapper");
    EXPECT_EQ(tab.submapperBox->value(), 0);
    const std::string aladdin =
        device.make_cart({"--mapper", "232", "--prg", "256K", "--chr", "0"}, "ade.nes");
    ASSERT_FALSE(aladdin.empty()) << device.error();
    ASSERT_TRUE(device.mount(aladdin, {"--board", "bf9096-aladdin"})) << device.error();

    // The catalogue's row for it: keyed by what the board shows at $E000 at
    // power-on, block 0's last 8 KiB (an image of this size with those bytes
    // at its end gives such a row), its header NES 2.0 with submapper 1.
    Bytes keyed = readBytes(aladdin);
    std::copy(keyed.begin() + 16 + 0xE000, keyed.begin() + 16 + 0x10000, keyed.end() - 0x2000);
    const std::string keyedPath = device.folder() + "/keyed.nes";
    std::ofstream(keyedPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(keyed.data()), keyed.size());
    const std::string catalogue = device.folder() + "/cartridges.tsv";
    const std::string made =
        std::string("'") + KESTREL_CLI + "' catalog --header '" + keyedPath + "' > '" + catalogue + "'";
    ASSERT_EQ(std::system(made.c_str()), 0) << made;
    Bytes image = readBytes(aladdin);
    image[7] |= 0x08;
    image[8] = 0x10;
    std::string row;
    {
        std::ifstream in(catalogue, std::ios::binary);
        row = kestrel_test::stream_contents<std::string>(in);
    }
    ASSERT_EQ(row.substr(row.size() - 2), "\t\n") << "the row ends with an empty header";
    std::string hex;
    for (int i = 0; i < 16; ++i)
        hex += QString::asprintf("%02X", image[i]).toStdString();
    row.insert(row.size() - 1, hex);
    std::ofstream(catalogue, std::ios::binary) << row;

    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);
    ASSERT_TRUE(loadUserCatalogue("").empty());
    tab.infoButton->click();
    unsetenv("KESTREL_CATALOG");
    loadUserCatalogue("");
    EXPECT_EQ(tab.settings->getMmcType(), 232) << lines().join('\n').toStdString();
    EXPECT_EQ(tab.submapperBox->value(), 1);

    tab.nes2Check->setChecked(true);
    const std::string file = device.folder() + "/ade-dump.nes";
    const QStringList shown = dump(QString::fromStdString(file));
    EXPECT_TRUE(shown.contains(">Success!")) << shown.join('\n').toStdString();
    const Bytes written = readBytes(file);
    ASSERT_EQ(written.size(), image.size());
    EXPECT_TRUE(std::equal(written.begin() + 16, written.end(), image.begin() + 16))
        << "blocks in the catalogued order";
    EXPECT_EQ(written[8], 0x10) << "the NES 2.0 header records submapper 1";
    ASSERT_TRUE(device.unmount()) << device.error();
}

// The check lines of the other front end: the same function, on the file
// as written, before the verdict. The catalogue knows this cartridge, so the
// lines have something to say.
TEST_F(JobChecksTest, CheckLinesOfTheWrittenFileComeBeforeTheVerdict)
{
    const std::string catalogue = device.folder() + "/cartridges.tsv";
    const std::string row =
        std::string("'") + KESTREL_CLI + "' catalog --header '" + cart + "' > '" + catalogue + "'";
    ASSERT_EQ(std::system(row.c_str()), 0) << row;
    setenv("KESTREL_CATALOG", catalogue.c_str(), 1);
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const QString file = inFolder("checked.nes");

    const QStringList shown = dump(file);
    unsetenv("KESTREL_CATALOG");
    const QStringList checks = dumpCheckLines(file, {});
    ASSERT_GE(shown.size(), checks.size() + 1);
    EXPECT_EQ(shown.mid(shown.size() - 1 - checks.size()), checks + QStringList{">Success!"})
        << shown.join('\n').toStdString();
}

}  // namespace
