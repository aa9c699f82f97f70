#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

#include "app/build_date.h"
#include "app/end_requests.h"
#include "requests/cartridge_job_request.h"
#include "ui/console.h"
#include "app/tab_dialog.h"
#include "layout_items.h"
#include "ui/firmware_update_tab.h"
#include "ui/main_tab.h"
#include "ui/tab_about.h"

TEST(TabDialog, TitleIsThePrefixFollowedByTheCompilersDate)
{
    TabDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Cartlink 3.0 build - " + buildDate());
    // "Aug 22 2018", or "Aug  2 2018" for a one-digit day.
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}$").match(buildDate()).hasMatch())
        << buildDate().toStdString();
}

TEST(TabDialog, PagesAreFcUpdateAboutWithFcCurrent)
{
    TabDialog dialog;
    QTabWidget* tabs = dialog.tabWidget;
    EXPECT_EQ(layoutItems(dialog.layout()), (QList<QObject*>{tabs}));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "FC");
    EXPECT_EQ(tabs->tabText(1), "Update");
    EXPECT_EQ(tabs->tabText(2), "About");
    EXPECT_NE(qobject_cast<MainTab*>(tabs->widget(0)), nullptr);
    EXPECT_NE(qobject_cast<FirmwareUpdateTab*>(tabs->widget(1)), nullptr);
    EXPECT_NE(qobject_cast<TabAbout*>(tabs->widget(2)), nullptr);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST(TabDialog, EscapeClosesTheWindowAndEndsTheProgram)
{
    TabDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool stuck = false;
    // The application only reports its last window closed while its event
    // loop runs, so press Escape from inside it. The guard only keeps a broken
    // build from hanging the suite.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QTimer::singleShot(30000, qApp, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(lastClosed.count(), 1);
}

namespace {

// A folder that answers as a device volume does: the version at 0x2000 and
// data at the marker offset. Commands land in its CMD.CMD and go nowhere.
bool makeDeviceFolder(const QString& folder)
{
    QFile driver(folder + "/K-DRIVER.DMP");
    if (!driver.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes(33792, '\0');
    bytes.replace(0x2000, 15, "NES_PCB02_FW302");
    return driver.write(bytes) == bytes.size();
}

bool writeScript(const QString& path, const char* text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) > 0;
}

// Points the device search at `folder` for the test's time.
class DeviceRootScope {
public:
    explicit DeviceRootScope(const QString& folder) : previous(qgetenv("KESTREL_DEVICE_ROOT"))
    {
        qputenv("KESTREL_DEVICE_ROOT", folder.toUtf8());
    }
    ~DeviceRootScope()
    {
        if (previous.isNull())
            qunsetenv("KESTREL_DEVICE_ROOT");
        else
            qputenv("KESTREL_DEVICE_ROOT", previous);
    }

private:
    const QByteArray previous;
};

QStringList consoleLines(MainTab* tab)
{
    return tab->console->toPlainText().split('\n');
}

// Starts, on `tab`, a dump whose script never returns, and waits until it
// runs: only Cancel (or what stands for it) ends it.
CartridgeJob startRunawayDump(const QTemporaryDir& folder, MainTab* tab)
{
    CartridgeJob job;
    job.kind = JobKind::DumpRom;
    job.scriptPath = folder.filePath("runaway.nut");
    job.filePath = folder.filePath("out.nes");
    job.prgSize = 32768;
    if (!makeDeviceFolder(folder.path()) ||
        !writeScript(job.scriptPath, "function cpu_dump(d, prg, same) { while (true) {} }"))
        return {};
    tab->setEnabledButtons(false);
    startJob(*tab->thread, job);
    if (!QTest::qWaitFor([&] { return consoleLines(tab).contains("Start dump PRG..."); }, 30000))
        return {};
    return job;
}

}  // namespace

// While a cartridge job runs the window stays open and says why; the tab's
// Cancel stops even a script that never calls the device, and then the
// window closes.
TEST(TabDialog, StaysOpenDuringACartridgeJobWhichCancelStops)
{
    QTemporaryDir folder;
    DeviceRootScope deviceRoot(folder.path());
    TabDialog dialog;
    auto* tab = qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
    ASSERT_NE(tab, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto lines = [tab] { return consoleLines(tab); };
    const CartridgeJob job = startRunawayDump(folder, tab);
    ASSERT_FALSE(job.filePath.isEmpty());

    dialog.tabWidget->setCurrentIndex(2);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.tabWidget->currentWidget(), tab);
    EXPECT_TRUE(lines().last().startsWith("A cartridge job is running.")) << lines().last().toStdString();

    tab->cancelButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->dumpButton->isEnabled(); }, 30000));
    EXPECT_TRUE(tab->thread->wait(30000));
    EXPECT_TRUE(lines().contains("The job was interrupted."));
    EXPECT_TRUE(lines().contains(">Operation failure."));
    EXPECT_FALSE(QFile::exists(job.filePath));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}

#ifndef _WIN32
// A session that ends the program with SIGTERM (logout, shutdown) gets the
// same orderly end as Cancel and then closing: the job stops, its unfinished
// file is removed, and the window closes; the process lives on to do it.
TEST(TabDialog, EndingSignalCancelsTheJobAndThenClosesTheWindow)
{
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        DeviceRootScope deviceRoot(folder.path());
        TabDialog dialog;
        EndRequests endRequests;
        QObject::connect(&endRequests, &EndRequests::requested, &dialog, &TabDialog::endOnRequest);
        auto* tab = qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
        ASSERT_NE(tab, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const CartridgeJob job = startRunawayDump(folder, tab);
        ASSERT_FALSE(job.filePath.isEmpty());

        bool stuck = false;
        QTimer::singleShot(0, &dialog, [signal] { std::raise(signal); });
        QTimer::singleShot(30000, qApp, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        QApplication::exec();
        EXPECT_FALSE(stuck);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(tab->thread->isRunning());
        EXPECT_TRUE(consoleLines(tab).contains("The job was interrupted."));
        EXPECT_FALSE(QFile::exists(job.filePath));
    }
}
#endif
