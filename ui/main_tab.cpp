#include "ui/main_tab.h"

#include "requests/probed_dump_check.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "requests/cartridge_job_request.h"
#include "ui/console.h"
#include "ui/work_report.h"
#include "ui/settings.h"

namespace {

QString toolkitSaveDialog(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString toolkitOpenDialog(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// Questions come from every job (a save's size, a flash's chip, a probe),
// so the box carries the window's title rather than one job's name.
bool toolkitQuestion(QWidget* parent, const QString& question)
{
    const QString title = parent != nullptr ? parent->window()->windowTitle() : QString();
    return QMessageBox::question(parent, title, question) == QMessageBox::Yes;
}

int toolkitRowChoice(QWidget* parent, const QString& question, const QStringList& rows)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, MainTab::tr("Info"), question, rows, 0, false, &ok);
    return ok ? rows.indexOf(chosen) : -1;
}

}  // namespace

MainTab::MainTab(QWidget* parent)
    : QWidget(parent), chooseSaveFile(toolkitSaveDialog), chooseOpenFile(toolkitOpenDialog),
      confirm(toolkitQuestion), chooseRow(toolkitRowChoice)
{
    settings = new Settings(this);
    createWidgets();
    setToolTips();
    buildLayouts();
    connectButtons();
    createThread();
    resetProgress();
    setEnabledButtons(true);
    info(tr("Kestrel Driver Series for FC/NES 3.0 started."));
}

void MainTab::useMemory(QSettings* store)
{
    memory = WindowMemory(store);
    memory.restore(*this);
}

MainTab::~MainTab()
{
    dumpChecks.wait();
    memory.save(*this);
    if (thread->isRunning()) {
        thread->canceled();
        thread->wait();
    }
}

bool MainTab::keepsWindowOpen()
{
    if (!thread->isRunning())
        return false;
    info(tr("A cartridge job is running. Closing now would cut it off half way, so the window stays open: "
            "wait for the job to end, or press Cancel and then close the window."));
    return true;
}

void MainTab::createWidgets()
{
    console = new Console(this);
    progressBar = new QProgressBar(this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    infoButton = new QPushButton(tr("Info"), this);
    dumpButton = new QPushButton(tr("Dump"), this);
    readRamButton = new QPushButton(tr("Read RAM"), this);
    flashButton = new QPushButton(tr("FLASH"), this);
    writeRamButton = new QPushButton(tr("Write RAM"), this);
    verifyCheck = new QCheckBox(tr("Verify"), this);
    nes2Check = new QCheckBox(tr("NES 2.0 header"), this);
    submapperLabel = new QLabel(tr("Submapper"), this);
    submapperBox = new QSpinBox(this);
    submapperBox->setRange(0, 15);
    submapperLabel->setBuddy(submapperBox);
    plainHeaderCheck = new QCheckBox(tr("Plain header"), this);
}

void MainTab::setToolTips()
{
    infoButton->setToolTip(tr("Show cartridge information!"));
    dumpButton->setToolTip(tr("Dump ROM from cartridge!"));
    readRamButton->setToolTip(tr("Read SRAM from cartridge!"));
    flashButton->setToolTip(tr("Flash ROM to a writeable cartridge!"));
    writeRamButton->setToolTip(tr("Write SRAM to cartridge!"));
    verifyCheck->setToolTip(
        tr("Read twice and compare; after a flash, read it back and compare with the file"));
    nes2Check->setToolTip(tr("Dump with an NES 2.0 header; the RAM size chosen is recorded as battery RAM"));
    submapperBox->setToolTip(
        tr("Which board of the mapper number the cartridge is (NES 2.0 submapper; 0: none named). "
           "An NES 2.0 header records it"));
    plainHeaderCheck->setToolTip(
        tr("Make the header from these settings alone, not the catalogue's reference "
           "header of the identified cartridge, and mark no battery unless NES 2.0 "
           "records it"));
}

void MainTab::buildLayouts()
{
    buttonColumn = new QVBoxLayout;
    for (QPushButton* button : {infoButton, dumpButton, readRamButton, flashButton, writeRamButton})
        buttonColumn->addWidget(button);
    jobChecksRow = new QHBoxLayout;
    jobChecksRow->addWidget(verifyCheck);
    jobChecksRow->addWidget(nes2Check);
    jobChecksRow->addWidget(submapperLabel);
    jobChecksRow->addWidget(submapperBox);
    jobChecksRow->addWidget(plainHeaderCheck);
    jobChecksRow->addStretch();
    settingsColumn = new QVBoxLayout;
    settingsColumn->addWidget(settings);
    settingsColumn->addLayout(jobChecksRow);
    topRow = new QHBoxLayout;
    topRow->addLayout(settingsColumn);
    topRow->addLayout(buttonColumn);
    logBox = new QVBoxLayout;
    logBox->addWidget(console);
    progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar);
    progressRow->addWidget(cancelButton);
    tabLayout = new QVBoxLayout;
    tabLayout->addLayout(topRow);
    tabLayout->addLayout(logBox);
    tabLayout->addLayout(progressRow);
    setLayout(tabLayout);
}

void MainTab::connectButtons()
{
    connect(infoButton, &QPushButton::clicked, this, &MainTab::push_info);
    connect(dumpButton, &QPushButton::clicked, this, &MainTab::push_read_rom);
    connect(readRamButton, &QPushButton::clicked, this, &MainTab::push_read_ram);
    connect(flashButton, &QPushButton::clicked, this, &MainTab::push_write_flash);
    connect(writeRamButton, &QPushButton::clicked, this, &MainTab::push_write_ram);
}

void MainTab::createThread()
{
    thread = std::make_unique<FamicomThread>();
    connect(thread.get(), &FamicomThread::set_progress, this, &MainTab::setProgress);
    connect(thread.get(), &FamicomThread::error, this, &MainTab::print_error);
    connect(thread.get(), &FamicomThread::log, this, &MainTab::info);
    connect(cancelButton, &QPushButton::clicked, thread.get(), &FamicomThread::canceled);
}

void MainTab::resetProgress()
{
    setProgress(0, 1);
}

void MainTab::info(QString text)
{
    console->append(text);
}

void MainTab::setProgress(int ile, int max)
{
    showProgress(*progressBar, ile, max);
    transferClock.report(ile, max);
    if (transferClock.known() && ile < max)
        progressBar->setFormat(tr("%p% (%1 s left)").arg(transferClock.secondsLeft()));
    else
        progressBar->setFormat(QStringLiteral("%p%"));
}

void MainTab::setEnabledButtons(bool stan)
{
    for (QPushButton* button : {infoButton, dumpButton, readRamButton, flashButton, writeRamButton})
        button->setEnabled(stan);
    cancelButton->setEnabled(!stan);
}

// The same lines kestrel-cli prints after a dump, from the file as written.
// They read the whole file back and look it up in every DAT file, so they
// run on a thread of their own; the job's verdict waits for them, and the
// buttons stay as the job left them until then (nothing the checks read
// can change meanwhile).
void MainTab::checkDump()
{
    std::optional<CartridgeRecord> row = dumpRow;
    // A dump with the probe's first answer is checked as kestrel-cli dump
    // --probe checks it; a panel changed since then is the user's choice.
    std::vector<ProbeCandidate> candidates;
    if (!probed.empty() && lastJob.mapper == probed.front().mapper &&
        lastJob.prgSize == static_cast<int32_t>(probed.front().prgSize) &&
        lastJob.chrSize == static_cast<int32_t>(probed.front().chrRam ? 0 : probed.front().chrSize))
        candidates = probed;
    const QString file = dumpToCheck;
    dumpChecks.start(
        this,
        [file, row, candidates] {
            QStringList lines = dumpCheckLines(file, {}, row ? &*row : nullptr);
            if (!candidates.empty())
                lines << checkProbedDump(file, candidates).lines;
            return lines;
        },
        [this](const QStringList& lines) {
            for (const QString& line : lines)
                info(line);
            closeJob(1);
        });
}

void MainTab::print_error(int err)
{
    // The checks of a dump come with the job's lines, before its verdict.
    const bool check = err == 1 && !dumpToCheck.isEmpty();
    if (check)
        checkDump();
    dumpToCheck.clear();
    if (!check)
        closeJob(err);
}

void MainTab::closeJob(int err)
{
    closeWork(*console, *progressBar, err, tr(">Operation failure."), tr(">Success!"));
    progressBar->setFormat(QStringLiteral("%p%"));
    // A full bar says that the job was done; an empty one that it was not.
    if (err == 1)
        setProgress(1, 1);
    setEnabledButtons(true);
    if (err != 1) {
        offerUnknownChipFlash();
        offerSlowFlash();
    }
}
