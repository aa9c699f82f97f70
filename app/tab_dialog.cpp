#include "app/tab_dialog.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QTimer>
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
    mainTab = new MainTab;
    updateTab = new FirmwareUpdateTab;
    tabWidget->addTab(mainTab, tr("FC"));
    tabWidget->addTab(updateTab, tr("Update"));
    tabWidget->addTab(new TabAbout, tr("About"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
}

// A firmware update cut off half way leaves the device in its boot loader,
// and a flash cut off half way a half-erased cartridge, so the window does
// not close under either. The page that runs the work says what to do.
bool TabDialog::workRunning()
{
    QWidget* page = nullptr;
    if (updateTab->keepsWindowOpen())
        page = updateTab;
    else if (mainTab->keepsWindowOpen())
        page = mainTab;
    if (page == nullptr)
        return false;
    tabWidget->setCurrentWidget(page);
    return true;
}

void TabDialog::reject()
{
    if (workRunning())
        return;
    QDialog::reject();
}

void TabDialog::closeEvent(QCloseEvent* event)
{
    if (workRunning()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TabDialog::endOnRequest()
{
    if (mainTab->thread->isRunning())
        mainTab->thread->canceled();
    if (endWatch == nullptr) {
        endWatch = new QTimer(this);
        endWatch->setInterval(50);
        connect(endWatch, &QTimer::timeout, this, &TabDialog::closeWhenIdle);
        endWatch->start();
    }
    closeWhenIdle();
}

void TabDialog::closeWhenIdle()
{
    if (mainTab->thread->isRunning() || updateTab->updating())
        return;
    endWatch->stop();
    done(QDialog::Rejected);
}
