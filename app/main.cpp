#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTranslator>

#include <QTabWidget>

#include "app/tab_dialog.h"
#include "app/translation.h"
#include "ui/main_tab.h"
#include "user_catalogue.h"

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

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    // Outside Windows there is no icon resource for the toolkit to pick up.
    QApplication::setWindowIcon(windowIcon());
    QTranslator translator;
    installTranslation(translator, QCoreApplication::applicationDirPath());
    const auto catalogueProblems = loadUserCatalogue(QCoreApplication::applicationDirPath().toStdString());
    TabDialog dialog;
    reportCatalogueProblems(dialog, catalogueProblems);
    dialog.show();
    return app.exec();
}
