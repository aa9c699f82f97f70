// The window with each shipped catalogue beside the program: every text it
// shows at start is translated. This catches texts that never pass through
// tr() and so never reach a catalogue at all.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/tab_dialog.h"
#include "app/translation.h"

namespace {

struct Shown {
    QString where;
    QString text;
};

// What a user reads in the window, less the combo boxes' numbers and sizes,
// which stay as they are in every language.
std::vector<Shown> shownTexts(const TabDialog& dialog)
{
    std::vector<Shown> shown{{QStringLiteral("window title"), dialog.windowTitle()}};
    for (int i = 0; i < dialog.tabWidget->count(); ++i)
        shown.push_back({QStringLiteral("tab"), dialog.tabWidget->tabText(i)});
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        const QString name = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->toolTip().isEmpty())
            shown.push_back({name + QStringLiteral(" tooltip"), widget->toolTip()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            shown.push_back({name, button->text()});
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            shown.push_back({name, label->text()});
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            shown.push_back({name, box->title()});
        else if (const auto* console = qobject_cast<const QTextEdit*>(widget))
            for (const QString& line : console->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                shown.push_back({name, line});
    }
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const Shown& s) { return s.text.isEmpty(); }),
                shown.end());
    return shown;
}

bool translated(const QString& text)
{
    // Chinese and Japanese both write with CJK ideographs or kana.
    static const QRegularExpression cjk(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
    // The page of the Famicom jobs keeps its short name, and the About page's
    // credits are names and years.
    return text == QLatin1String("FC") || text.startsWith(QLatin1String("* Squirrel")) || text.contains(cjk);
}

}  // namespace

TEST(TranslatedWindow, EveryTextShownAtStartIsTranslated)
{
    for (const char* name : {"kit3_chs.qm", "kit3_jpn.qm"}) {
        SCOPED_TRACE(name);
        QTemporaryDir programFolder;
        ASSERT_TRUE(programFolder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KESTREL_QM_DIR "/") + name, programFolder.filePath(name)));
        QTranslator translator;
        ASSERT_EQ(installTranslation(translator, programFolder.path()), programFolder.filePath(name));

        TabDialog dialog;
        const std::vector<Shown> shown = shownTexts(dialog);
        EXPECT_GT(shown.size(), 20u);
        for (const Shown& item : shown)
            EXPECT_TRUE(translated(item.text))
                << item.where.toStdString() << ": \"" << item.text.toStdString() << "\"";
        QCoreApplication::removeTranslator(&translator);
    }
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
