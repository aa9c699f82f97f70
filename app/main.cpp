#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

#include <QTabWidget>

#include <cstdio>
#include <cstdlib>

#include "app/end_requests.h"
#include "app/tab_dialog.h"
#include "app/translation.h"
#include "ui/main_tab.h"
#include "catalog/user_catalogue.h"

namespace {

QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kestrel-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The user's own catalogue is read once at start; whatever was wrong with it
// is said once on the main tab's console, and the program goes on.
void reportCatalogueProblems(const TabDialog& dialog, const std::vector<CatalogueProblem>& problems)
{
    auto* mainTab = qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
    if (mainTab == nullptr)
        return;
    for (const CatalogueProblem& problem : problems)
        mainTab->info(QString::fromStdString(formatCatalogueProblem(problem)));
}

// The one option of the window: --language, for this run only. Toolkit
// options (-platform, -style...) are taken by QApplication before this.
QString requestedLanguage(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kestrel: backs up, flashes and identifies Famicom/NES cartridges."));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The window's language for this run: zh, ja or en."),
                                      QStringLiteral("zh|ja|en"));
    parser.addOption(language);
    parser.process(app);
    const QString chosen = parser.value(language);
    if (!chosen.isEmpty() && !isKnownLanguage(chosen)) {
        fprintf(stderr,
                "kestrel: --language takes zh (Simplified Chinese), ja (Japanese) or en (English).\n");
        exit(2);
    }
    return chosen;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    // Outside Windows there is no icon resource for the toolkit to pick up.
    QApplication::setWindowIcon(windowIcon());
    const QString language = requestedLanguage(app);
    QTranslator translator;
    QTranslator toolkitTranslator;
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString catalogue = installTranslation(translator, appDir, language, localeLanguages());
    installToolkitTranslation(toolkitTranslator, catalogue, appDir);
    const auto catalogueProblems = loadUserCatalogue(appDir.toStdString());
    // The panel's choices and the last folder, kept between runs in the
    // user's settings (~/.config/kestrel/kestrel.conf, the registry on Windows).
    QSettings memory(QStringLiteral("kestrel"), QStringLiteral("kestrel"));
    TabDialog dialog;
    if (auto* mainTab = qobject_cast<MainTab*>(dialog.tabWidget->widget(0)))
        mainTab->useMemory(&memory);
    reportCatalogueProblems(dialog, catalogueProblems);
    EndRequests endRequests;
    QObject::connect(&endRequests, &EndRequests::requested, &dialog, &TabDialog::endOnRequest);
    dialog.show();
    return app.exec();
}
