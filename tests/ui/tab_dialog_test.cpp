#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/build_date.h"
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
