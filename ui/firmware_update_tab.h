#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "jobs/update_thread.h"

class Console;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The "Update" page: one button, the log and the progress of a firmware
// update. It owns the update thread and shows what the thread reports; the
// update itself cannot be stopped from here.
class FirmwareUpdateTab : public QWidget {
    Q_OBJECT

public:
    explicit FirmwareUpdateTab(QWidget* parent = nullptr);
    // Waits for a running update (see UpdateThread).
    ~FirmwareUpdateTab() override;

    Console* console;
    QProgressBar* progressBar;
    QPushButton* updateButton;
    QVBoxLayout* buttonBox;
    QVBoxLayout* logBox;
    QHBoxLayout* progressRow;
    QVBoxLayout* tabLayout;
    std::unique_ptr<UpdateThread> thread;
    // Asks the user a yes/no question; tests replace it.
    using Confirmation = bool (*)(QWidget* parent, const QString& question);
    Confirmation confirm;

    bool updating() const { return thread->isRunning(); }
    // For the window's close: while an update runs, says so in the log and
    // returns true (the window then stays open).
    bool keepsWindowOpen();

public slots:
    void push_update();
    void info(QString text);
    void setEnabledButtons(bool stan);
    void setProgress(int ile, int max);
    void print_error(int err);

private:
    void resetProgress();
    void startUpdate();
    void offerOlderImage();
};
