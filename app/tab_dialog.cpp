#include "app/tab_dialog.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/build_date.h"
#include "ui/firmware_update_tab.h"
#include "ui/main_tab.h"
#include "ui/tab_about.h"

TabDialog::TabDialog(QWidget* parent) : QDialog(parent)
{
    // The date stays as the compiler wrote it, whatever the translation.
    setWindowTitle(tr("Cartlink 3.0 build - ") + buildDate());
    tabWidget = new QTabWidget;
    tabWidget->addTab(new MainTab, tr("FC"));
    tabWidget->addTab(new FirmwareUpdateTab, tr("Update"));
    tabWidget->addTab(new TabAbout, tr("About"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
}
