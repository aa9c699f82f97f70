// The "Update" page and the window around it, offscreen: the page's states
// and lines on their own, a whole update of a simulated FW301 device from the
// button, and a window that does not close under a running update.
#include "update_test_support.h"

#include "app/tab_dialog.h"
#include "ui/console.h"
#include "ui/firmware_update_tab.h"
#include "ui/main_tab.h"

#include <QApplication>
#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

using namespace update_test;
using kestrel_test::SimulatedDevice;

// The console as lines, a horizontal rule as "<hr>".
QStringList entries(const Console* console)
{
    QStringList lines;
    for (QTextBlock b = console->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            lines << "<hr>";
        else if (!b.text().trimmed().isEmpty())  // the line break after a rule
            lines << b.text();
    }
    return lines;
}

struct Bar {
    int minimum, maximum, value;
    bool operator==(const Bar& o) const
    {
        return minimum == o.minimum && maximum == o.maximum && value == o.value;
    }
};

Bar barOf(const QProgressBar* bar)
{
    return {bar->minimum(), bar->maximum(), bar->value()};
}

const char kPress[] = "Press \"Update Firmware\" to update firmware.";
const char kStarting[] = "Starting update firmware , pelase wait...";

// Lets the event loop deliver the thread's queued signals until the page
// is idle again; the guard only keeps a broken build from hanging.
bool waitUntilIdle(FirmwareUpdateTab& tab)
{
    for (int i = 0; i < 600 && !(tab.updateButton->isEnabled() && !tab.updating()); ++i)
        QTest::qWait(50);
    QCoreApplication::processEvents();
    return tab.updateButton->isEnabled();
}

TEST(FirmwareUpdateTab, StartsIdleWithOneLineAndAnEmptyBar)
{
    FirmwareUpdateTab tab;
    EXPECT_EQ(entries(tab.console), QStringList{kPress});
    EXPECT_EQ(barOf(tab.progressBar), (Bar{0, 1, 0}));
    EXPECT_TRUE(tab.updateButton->isEnabled());
    EXPECT_EQ(tab.updateButton->text(), "Update Firmware");
    // Button on top, the log in the middle, the bar along the bottom.
    ASSERT_EQ(tab.layout(), tab.tabLayout);
    ASSERT_EQ(tab.tabLayout->count(), 3);
    EXPECT_EQ(tab.tabLayout->itemAt(0)->layout(), tab.buttonBox);
    EXPECT_EQ(tab.tabLayout->itemAt(1)->layout(), tab.logBox);
    EXPECT_EQ(tab.tabLayout->itemAt(2)->layout(), tab.progressRow);
    EXPECT_EQ(tab.buttonBox->itemAt(0)->widget(), tab.updateButton);
    EXPECT_EQ(tab.logBox->itemAt(0)->widget(), tab.console);
    EXPECT_EQ(tab.progressRow->itemAt(0)->widget(), tab.progressBar);
}

TEST(FirmwareUpdateTab, ResultLinesAndTheReturnToIdle)
{
    struct Case {
        int err;
        QStringList added;
    };
    const Case cases[] = {{1, {">Success!", "<hr>"}}, {0, {">Operation failure.", "<hr>"}}, {7, {"<hr>"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        FirmwareUpdateTab tab;
        tab.setEnabledButtons(false);
        tab.setProgress(24, 48);
        EXPECT_EQ(tab.progressBar->text(), "50%");
        tab.print_error(c.err);
        EXPECT_EQ(entries(tab.console), QStringList{kPress} + c.added);
        EXPECT_EQ(barOf(tab.progressBar), (Bar{0, 1, 0}));
        EXPECT_TRUE(tab.updateButton->isEnabled());
    }
}

class UpdatePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
        ASSERT_FALSE(cart.empty()) << device.error();
    }

    FirmwareImage image(const std::string& version) { return loadFirmware(makeFirmware(device, version)); }

    SimulatedDevice device;
    std::string cart;
};

TEST_F(UpdatePage, ButtonUpdatesAnOlderDeviceAndShowsEveryLine)
{
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();
    FirmwareUpdateTab tab;
    tab.thread->setImage(image("FW302"));
    std::vector<std::pair<int, int>> progress;
    QObject::connect(tab.thread.get(), &UpdateThread::set_progress, &tab,
                     [&](int done, int total) { progress.emplace_back(done, total); });

    tab.updateButton->click();
    EXPECT_FALSE(tab.updateButton->isEnabled());
    EXPECT_EQ(entries(tab.console), (QStringList{kPress, kStarting}));
    ASSERT_TRUE(waitUntilIdle(tab));

    EXPECT_EQ(entries(tab.console),
              (QStringList{kPress, kStarting, "Current version is: NES_PCB02_FW301", "updating...",
                           "Update firmware successful.", ">Success!", "<hr>"}));
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress[progress.size() - 2], (std::pair<int, int>{48, 48}));
    EXPECT_EQ(barOf(tab.progressBar), (Bar{0, 1, 0}));
    EXPECT_EQ(deviceVersion(), "NES_PCB02_FW302");

    // Pressed again, the same thread object finds nothing left to do.
    tab.updateButton->click();
    ASSERT_TRUE(waitUntilIdle(tab));
    EXPECT_EQ(
        entries(tab.console).mid(7),
        (QStringList{kStarting, "Current version is: NES_PCB02_FW302", "Firmware is the latest version,",
                     "Do not need update firmware.", ">Success!", "<hr>"}));
    EXPECT_TRUE(device.unmount()) << device.error();
}

// An older image is refused with nothing written, then the page asks; only
// a yes installs it.
TEST_F(UpdatePage, AnOlderImageIsInstalledOnlyWhenTheUserAgrees)
{
    static int asked;
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "yes" : "no");
        ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();
        FirmwareUpdateTab tab;
        tab.thread->setImage(image("FW300"));
        asked = 0;
        const FirmwareUpdateTab::Confirmation yes = [](QWidget*, const QString&) { return ++asked > 0; };
        const FirmwareUpdateTab::Confirmation no = [](QWidget*, const QString&) { return ++asked < 0; };
        tab.confirm = agree ? yes : no;
        tab.updateButton->click();
        ASSERT_TRUE(waitUntilIdle(tab));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(entries(tab.console).filter("older than the NES_PCB02_FW301").size(), 1)
            << entries(tab.console).join('\n').toStdString();
        EXPECT_EQ(deviceVersion(), agree ? "NES_PCB02_FW300" : "NES_PCB02_FW301");
        EXPECT_TRUE(device.unmount()) << device.error();
    }
}

// The end report reaches the page just before the worker's run returns. A
// second press in between must still start an update, not leave the button
// disabled for good. Here the worker lingers after its report, as a loaded
// machine may make it.
TEST(FirmwareUpdateTab, PressedAgainAsTheLastRunReturnsStartsAgain)
{
    QTemporaryDir noDevice;
    const QByteArray previous = qgetenv("KESTREL_DEVICE_ROOT");
    qputenv("KESTREL_DEVICE_ROOT", noDevice.path().toUtf8());
    FirmwareUpdateTab tab;
    QObject::connect(
        tab.thread.get(), &UpdateThread::error, tab.thread.get(), [](int) { QThread::msleep(300); },
        Qt::DirectConnection);
    tab.updateButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.updateButton->isEnabled(); }, 30000));
    tab.updateButton->click();
    EXPECT_TRUE(waitUntilIdle(tab));
    EXPECT_EQ(entries(tab.console).filter("Can not found Cartlink.").size(), 2)
        << entries(tab.console).join('\n').toStdString();
    if (previous.isNull())
        qunsetenv("KESTREL_DEVICE_ROOT");
    else
        qputenv("KESTREL_DEVICE_ROOT", previous);
}

// While the update runs the window neither closes nor lets the main tab's
// "Info" at the device; both work again once it has ended.
TEST_F(UpdatePage, WindowStaysOpenAndInfoIsRefusedWhileAnUpdateRuns)
{
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301"})) << device.error();
    TabDialog dialog;
    auto* mainTab = qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
    auto* updateTab = qobject_cast<FirmwareUpdateTab*>(dialog.tabWidget->widget(1));
    ASSERT_TRUE(mainTab && updateTab);
    updateTab->thread->setImage(image("FW301"));  // nothing to write: a short run
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // The worker waits at its first block until the window has been tried.
    QSemaphore atFirstBlock, goOn;
    QObject::connect(
        updateTab->thread.get(), &UpdateThread::set_progress, updateTab->thread.get(),
        [&](int done, int total) {
            if (done == 1 && total == 48) {
                atFirstBlock.release();
                goOn.acquire();
            }
        },
        Qt::DirectConnection);
    updateTab->updateButton->click();
    ASSERT_TRUE(atFirstBlock.tryAcquire(1, 30000));

    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.tabWidget->currentWidget(), updateTab);
    EXPECT_TRUE(entries(updateTab->console).last().startsWith("A firmware update is running."));
    mainTab->console->clear();
    mainTab->infoButton->click();
    EXPECT_EQ(entries(mainTab->console), QStringList{"The device is busy with another operation."});

    goOn.release();
    ASSERT_TRUE(waitUntilIdle(*updateTab));
    EXPECT_TRUE(entries(updateTab->console).contains("Update firmware successful."));
    mainTab->console->clear();
    // The cartridge is in no row: the probe's offer is declined.
    mainTab->confirm = [](QWidget*, const QString&) { return false; };
    mainTab->infoButton->click();
    EXPECT_NE(entries(mainTab->console), QStringList{"The device is busy with another operation."});
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(device.unmount()) << device.error();
}

}  // namespace
