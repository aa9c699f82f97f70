#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "layout_items.h"
#include "ui/console.h"
#include "ui/main_tab.h"
#include "ui/settings.h"

namespace {

const QString kRule = "<rule>";

QStringList consoleEntries(const MainTab& tab)
{
    QStringList entries;
    for (QTextBlock b = tab.console->document()->firstBlock(); b.isValid(); b = b.next()) {
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            entries << kRule;
        else if (!b.text().trimmed().isEmpty())
            entries << b.text();
    }
    return entries;
}

const QString kStartLine = "Kestrel Driver Series for FC/NES 3.0 started.";

class MainTabTest : public ::testing::Test {
protected:
    MainTab tab;

    QList<QPushButton*> jobButtons() const
    {
        return {tab.infoButton, tab.dumpButton, tab.readRamButton, tab.flashButton, tab.writeRamButton};
    }

    // The console's content after the start-up line: one entry per line of
    // text, kRule for a horizontal rule; the empty blocks that the rule's
    // markup leaves behind are not content.
    QStringList linesAfterStart() const { return consoleEntries(tab).mid(1); }

    void expectIdle() const
    {
        for (QPushButton* button : jobButtons())
            EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
        EXPECT_FALSE(tab.cancelButton->isEnabled());
    }

    void expectEmptyBar() const
    {
        EXPECT_EQ(tab.progressBar->minimum(), 0);
        EXPECT_EQ(tab.progressBar->maximum(), 1);
        EXPECT_EQ(tab.progressBar->value(), 0);
    }
};

}  // namespace

TEST_F(MainTabTest, StartsIdleWithOnlyTheStartUpLine)
{
    EXPECT_EQ(tab.console->toPlainText(), kStartLine);
    expectEmptyBar();
    expectIdle();
    EXPECT_FALSE(tab.thread->isRunning());
    EXPECT_TRUE(tab.thread->filePath.isEmpty());
    EXPECT_TRUE(tab.thread->scriptPath.isEmpty());
    EXPECT_EQ(tab.thread->parent(), nullptr);
}

TEST_F(MainTabTest, ButtonsCarryTheirTextsAndToolTips)
{
    struct Case {
        QPushButton* button;
        const char* text;
        const char* toolTip;
    } cases[] = {
        {tab.infoButton, "Info", "Show cartridge information!"},
        {tab.dumpButton, "Dump", "Dump ROM from cartridge!"},
        {tab.readRamButton, "Read RAM", "Read SRAM from cartridge!"},
        {tab.flashButton, "FLASH", "Flash ROM to a writeable cartridge!"},
        {tab.writeRamButton, "Write RAM", "Write SRAM to cartridge!"},
        {tab.cancelButton, "Cancel", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->text(), c.text);
        EXPECT_EQ(c.button->toolTip(), c.toolTip) << c.text;
    }
}

TEST_F(MainTabTest, SettingsAndButtonsOnTopLogInTheMiddleProgressAtTheBottom)
{
    EXPECT_EQ(layoutItems(tab.layout()), (QList<QObject*>{tab.topRow, tab.logBox, tab.progressRow}));
    EXPECT_EQ(layoutItems(tab.topRow), (QList<QObject*>{tab.settingsColumn, tab.buttonColumn}));
    EXPECT_EQ(layoutItems(tab.settingsColumn), (QList<QObject*>{tab.settings, tab.jobChecksRow}));
    EXPECT_EQ(layoutItems(tab.buttonColumn),
              (QList<QObject*>{tab.infoButton, tab.dumpButton, tab.readRamButton, tab.flashButton,
                               tab.writeRamButton}));
    EXPECT_EQ(layoutItems(tab.logBox), (QList<QObject*>{tab.console}));
    EXPECT_EQ(layoutItems(tab.progressRow), (QList<QObject*>{tab.progressBar, tab.cancelButton}));
}

TEST_F(MainTabTest, ResultLineThenRuleThenBackToIdle)
{
    struct Case {
        int err;
        QStringList entries;
    } cases[] = {
        {1, {">Success!", kRule}},
        {0, {">Operation failure.", kRule}},
        {2, {kRule}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        MainTab busy;
        busy.setEnabledButtons(false);
        busy.setProgress(3, 7);

        busy.print_error(c.err);

        EXPECT_EQ(consoleEntries(busy), QStringList{kStartLine} + c.entries);
        EXPECT_EQ(busy.progressBar->minimum(), 0);
        EXPECT_EQ(busy.progressBar->maximum(), 1);
        // Full after a success, empty otherwise.
        EXPECT_EQ(busy.progressBar->value(), c.err == 1 ? 1 : 0);
        for (QPushButton* b :
             {busy.infoButton, busy.dumpButton, busy.readRamButton, busy.flashButton, busy.writeRamButton})
            EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(busy.cancelButton->isEnabled());
    }
}

TEST_F(MainTabTest, SetProgressResetsTheMinimumAndShowsThePercentage)
{
    tab.progressBar->setRange(7, 20);
    tab.setProgress(5, 10);
    EXPECT_EQ(tab.progressBar->minimum(), 0);
    EXPECT_EQ(tab.progressBar->maximum(), 10);
    EXPECT_EQ(tab.progressBar->value(), 5);
    EXPECT_EQ(tab.progressBar->text(), "50%");
}

TEST_F(MainTabTest, EnabledButtonsAndCancelAreAlwaysOpposite)
{
    for (bool stan : {false, true, false}) {
        tab.setEnabledButtons(stan);
        for (QPushButton* button : jobButtons())
            EXPECT_EQ(button->isEnabled(), stan);
        EXPECT_EQ(tab.cancelButton->isEnabled(), !stan);
    }
}

TEST_F(MainTabTest, CancelButtonAsksTheJobToStop)
{
    tab.setEnabledButtons(false);
    tab.cancelButton->click();
    EXPECT_TRUE(tab.thread->cancelRequested);
}

// The requests themselves are tested end to end in tests/requests. Here: with
// every file chooser cancelled, no button starts a job or reports a result.
TEST_F(MainTabTest, JobButtonsWithoutAChosenFileStartNothing)
{
    QStringList captions;
    const auto cancelled = [&](QWidget*, const QString& caption, const QString&, const QString&) {
        captions << caption;
        return QString();
    };
    tab.chooseSaveFile = cancelled;
    tab.chooseOpenFile = cancelled;
    for (QPushButton* button : jobButtons()) {
        button->click();
        EXPECT_FALSE(tab.thread->isRunning()) << button->text().toStdString();
        expectIdle();
    }
    // FLASH asks for its file before anything else.
    EXPECT_TRUE(captions.contains("Get ROM File."));
    const QStringList lines = linesAfterStart();
    EXPECT_FALSE(lines.contains(">Success!"));
    EXPECT_FALSE(lines.contains(">Operation failure."));
    EXPECT_TRUE(tab.thread->filePath.isEmpty());
}

TEST_F(MainTabTest, JobThreadReportsReachTheTabInOrder)
{
    tab.setEnabledButtons(false);
    tab.thread->start();
    ASSERT_TRUE(tab.thread->wait(10000));
    QCoreApplication::processEvents();

    const QStringList lines = linesAfterStart();
    ASSERT_GE(lines.size(), 2);
    // Whatever the job logged comes before its result line.
    EXPECT_TRUE(lines.contains(">Operation failure.") || lines.contains(">Success!"));
    EXPECT_NE(lines.first(), ">Operation failure.");
    expectEmptyBar();
    expectIdle();
}
