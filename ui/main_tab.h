#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <vector>

#include "catalog/cartridge_record.h"

#include "requests/background_lines.h"
#include "requests/board_probe.h"
#include "requests/cartridge_job_builders.h"
#include "requests/save_file_fit.h"
#include "jobs/famicom_thread.h"
#include "requests/transfer_clock.h"
#include "ui/window_memory.h"

class Console;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QSpinBox;
class QVBoxLayout;
class Settings;

// The "FC" page: settings, job buttons, log and progress. It owns the one job
// thread that runs every cartridge job and shows what the thread reports.
class MainTab : public QWidget {
    Q_OBJECT

public:
    explicit MainTab(QWidget* parent = nullptr);
    // Waits for a running job so that no worker outlives the window and no
    // output file is left half-written.
    ~MainTab() override;

    // For the window's close: while a cartridge job runs, says in the log how
    // to end it and returns true (the window then stays open).
    bool keepsWindowOpen();

    // Remembers the panel's choices and the last folder in `store` from now
    // on, and puts back what it remembered. Without it nothing is kept.
    void useMemory(QSettings* store);

    Settings* settings;
    Console* console;
    QProgressBar* progressBar;
    // Time left of the area the bar shows, beside its percentage.
    TransferClock transferClock;
    QPushButton* cancelButton;
    QPushButton* infoButton;
    QPushButton* dumpButton;
    QPushButton* readRamButton;
    QPushButton* flashButton;
    QPushButton* writeRamButton;
    // Below the settings panel: checks a job may ask for, both off at start.
    QCheckBox* verifyCheck;
    QCheckBox* nes2Check;
    // The NES 2.0 submapper of dump and RAM jobs, 0 (none) at start; "Info"
    // sets it from the cartridge's catalogue row.
    QLabel* submapperLabel;
    QSpinBox* submapperBox;
    // Keeps the header made from the panel alone: no reference header from
    // the catalogue, no battery bit but the one NES 2.0 records.
    QCheckBox* plainHeaderCheck;
    QHBoxLayout* jobChecksRow;
    QVBoxLayout* settingsColumn;
    QVBoxLayout* buttonColumn;
    QHBoxLayout* topRow;
    QVBoxLayout* logBox;
    QHBoxLayout* progressRow;
    QVBoxLayout* tabLayout;
    std::unique_ptr<FamicomThread> thread;

    // The file choosers of the job requests: parent, caption, start folder and
    // filter in, the chosen path out, empty when the user cancelled. They are
    // the toolkit's modal dialogs; tests put their own in their place.
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                              const QString& filter)>;
    FileChooser chooseSaveFile;
    FileChooser chooseOpenFile;
    // Asks a yes-or-no question before something is overwritten; true for
    // yes. The toolkit's message box; tests put their own in its place.
    using Confirmation = std::function<bool(QWidget* parent, const QString& question)>;
    Confirmation confirm;
    // Picks one of several cartridges: the index of the chosen line, -1 when
    // the user picked none. The toolkit's list dialog; tests put their own
    // in its place.
    using RowChooser = std::function<int(QWidget* parent, const QString& question, const QStringList& rows)>;
    RowChooser chooseRow;

public slots:
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();
    void info(QString text);
    void setProgress(int ile, int max);
    void setEnabledButtons(bool stan);
    void print_error(int err);

private:
    void createWidgets();
    void setToolTips();
    void buildLayouts();
    void connectButtons();
    void createThread();
    void resetProgress();

    // Steps shared by the job requests; each check that fails has already
    // told the user why in the console.
    bool findMapperScript();
    bool ramSizeChosen();
    // Asks before a file of another size than the save RAM is written into
    // it; refuses an empty one.
    bool saveFileAccepted(const SaveFileFit& fit, const QString& file);
    // The job the panel and the checks below it describe, for `file`.
    JobChoices panelChoices(const QString& file);
    // `otherSaveSizeAccepted`: a RAM write of a file of another size than
    // the RAM, which the user has accepted.
    CartridgeJob panelJob(JobKind kind, const QString& file, bool otherSaveSizeAccepted = false);
    void startCartridgeJob(const CartridgeJob& job);
    void runJob(const CartridgeJob& job);
    // After a flash that stopped at a chip that did not identify itself:
    // asks whether to flash it all the same, and if so runs it again.
    void offerUnknownChipFlash();
    // After a flash that stopped because the firmware lacks the bank latch
    // mode its board needs: asks whether to program through plain CPU
    // writes instead, and if so runs it again.
    void offerSlowFlash();
    // After a dump that succeeded: its checks, then its verdict.
    void checkDump();
    // The verdict of the job (1: success), and the tab back to idle.
    void closeJob(int err);
    // After "Info" found no row: asks whether to probe the board, and
    // whether it may write below $8000; sets the panel from the answer.
    void offerProbe();
    // Fills the panel from a row that "Info" found; with rows that share its
    // key and differ, the user picks one first. False when none was picked.
    bool takeIdentifiedRow(const std::vector<CartridgeRecord>& rows);
    void applyRow(const CartridgeRecord& row);
    // The row "Info" filled the panel from, while the panel still holds its
    // mapper and sizes; null once the user changed them.
    const CartridgeRecord* rowOfSettings() const;
    // The save dialog's start: a name made from the identified title in the
    // start folder, or the folder alone.
    QString suggestedFile(const char* extension) const;

    // The row "Info" last filled the panel from. Its title and header point
    // at the copies below, so that it outlives a reload of the catalogue it
    // came from; its other texts are empty.
    std::optional<CartridgeRecord> identifiedRow;
    std::string identifiedTitle;
    std::string identifiedHeader;
    // The row the running dump's settings came from, for its checks (its
    // texts are those of identifiedRow, which "Info" cannot change while a
    // job runs).
    std::optional<CartridgeRecord> dumpRow;

    // The dump whose file is checked when its job reports success; empty
    // while no dump runs.
    QString dumpToCheck;
    BackgroundLines dumpChecks;
    WindowMemory memory;
    // The job last started, and the choices of the last flash, for running
    // it again once the user has confirmed its chip or chosen the slow flash.
    CartridgeJob lastJob;
    FlashChoices lastFlash;
    // The candidates of the last probe, best first, while the panel holds
    // the first one's mapper and sizes; a dump with them is checked as
    // kestrel-cli dump --probe checks it.
    std::vector<ProbeCandidate> probed;
};
