#pragma once

#include <QDialog>

class QTimer;

class FirmwareUpdateTab;
class MainTab;
class QCloseEvent;
class QTabWidget;

// The program's only window: one tab widget holding the three pages.
class TabDialog : public QDialog {
    Q_OBJECT

public:
    explicit TabDialog(QWidget* parent = nullptr);

    QTabWidget* tabWidget;

public slots:
    // Escape and the window's close button end up here or in closeEvent.
    void reject() override;
    // The session asks the program to end (a signal, see EndRequests): a
    // cartridge job is cancelled, which stops it after the batch on its way
    // and removes a dump's unfinished file; a firmware update is let finish,
    // since one cut off leaves the device in its boot loader. Then the
    // window closes.
    void endOnRequest();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // True when the window must stay open for now: a firmware update or a
    // cartridge job runs. Shows the page of the one that runs, which says why.
    bool workRunning();

    void closeWhenIdle();

    MainTab* mainTab;
    FirmwareUpdateTab* updateTab;
    QTimer* endWatch = nullptr;
};
