#include "ui/firmware_update_tab.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/console.h"
#include "ui/work_report.h"

namespace {

bool toolkitQuestion(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, FirmwareUpdateTab::tr("Update Firmware"), question) == QMessageBox::Yes;
}

}  // namespace

FirmwareUpdateTab::FirmwareUpdateTab(QWidget* parent) : QWidget(parent), confirm(toolkitQuestion)
{
    console = new Console(this);
    progressBar = new QProgressBar(this);
    updateButton = new QPushButton(tr("Update Firmware"), this);

    buttonBox = new QVBoxLayout;
    buttonBox->addWidget(updateButton);
    logBox = new QVBoxLayout;
    logBox->addWidget(console);
    progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar);
    tabLayout = new QVBoxLayout;
    tabLayout->addLayout(buttonBox);
    tabLayout->addLayout(logBox);
    tabLayout->addLayout(progressRow);
    setLayout(tabLayout);

    connect(updateButton, &QPushButton::clicked, this, &FirmwareUpdateTab::push_update);
    thread = std::make_unique<UpdateThread>();
    connect(thread.get(), &UpdateThread::set_progress, this, &FirmwareUpdateTab::setProgress);
    connect(thread.get(), &UpdateThread::error, this, &FirmwareUpdateTab::print_error);
    connect(thread.get(), &UpdateThread::log, this, &FirmwareUpdateTab::info);

    resetProgress();
    info(tr("Press \"Update Firmware\" to update firmware."));
}

FirmwareUpdateTab::~FirmwareUpdateTab() = default;

bool FirmwareUpdateTab::keepsWindowOpen()
{
    if (!updating())
        return false;
    info(tr("A firmware update is running. Stopping it half way would leave the device in its boot "
            "loader, so the window stays open until the update has ended."));
    return true;
}

// The end report comes just before the previous run returns; starting the
// thread before that return would do nothing and leave the button disabled.
void FirmwareUpdateTab::push_update()
{
    thread->setAllowOlder(false);
    startUpdate();
}

void FirmwareUpdateTab::startUpdate()
{
    setEnabledButtons(false);
    thread->wait();
    thread->start(QThread::NormalPriority);
    info(tr("Starting update firmware , pelase wait..."));
}

// The run stopped before writing anything; going back to older firmware is
// the user's choice, asked once per press of the button.
void FirmwareUpdateTab::offerOlderImage()
{
    if (!thread->olderImageRefused())
        return;
    if (!confirm(this, tr("The firmware image is older than the firmware on the device. Install the older "
                          "firmware all the same?")))
        return;
    thread->wait();
    thread->setAllowOlder(true);
    startUpdate();
}

void FirmwareUpdateTab::info(QString text)
{
    console->append(text);
}

void FirmwareUpdateTab::setEnabledButtons(bool stan)
{
    updateButton->setEnabled(stan);
}

void FirmwareUpdateTab::setProgress(int ile, int max)
{
    showProgress(*progressBar, ile, max);
}

void FirmwareUpdateTab::resetProgress()
{
    setProgress(0, 1);
}

void FirmwareUpdateTab::print_error(int err)
{
    closeWork(*console, *progressBar, err, tr(">Operation failure."), tr(">Success!"));
    setEnabledButtons(true);
    offerOlderImage();
}
