#pragma once

#include <QDialog>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // True when the window must stay open for now: a firmware update or a
    // cartridge job runs. Shows the page of the one that runs, which says why.
    bool workRunning();

    MainTab* mainTab;
    FirmwareUpdateTab* updateTab;
};
