#pragma once

#include <QString>
#include <QThread>

#include "device/firmware_update.h"

// Runs one firmware update on a worker thread and reports it through its
// three signals, ending with set_progress(1, 1) and error(1 or 0). The update
// tab owns one for the program's whole run and starts it again for every
// update; kestrel-cli runs the same object.
class UpdateThread : public QThread {
    Q_OBJECT

public:
    // Starts out with the image built into the program, if it has one.
    explicit UpdateThread(QObject* parent = nullptr);
    // Waits for a running update: one cut off half way leaves the device in
    // its boot loader.
    ~UpdateThread() override;

    // Where an image comes from decides whether it is written when its
    // version cannot be read from it: the built-in one was chosen by whoever
    // built the program, and is; one the user names might be anything, and
    // is only with setAllowUnknownVersion.
    enum class ImageOrigin { BuiltIn, NamedByUser };
    // The image that the following runs install, for tests and for an image
    // named on the command line. Only while no update runs.
    void setImage(const FirmwareImage& image, ImageOrigin origin = ImageOrigin::NamedByUser)
    {
        image_ = image;
        choices_.allowUnknownVersion = origin == ImageOrigin::BuiltIn;
    }
    // As stored: a run changes it only while it writes, and undoes that.
    const FirmwareImage& image() const { return image_; }
    // Whether the following runs install an image older than the firmware
    // it replaces (the user agreed); only while no update runs.
    void setAllowOlder(bool allow) { choices_.allowOlder = allow; }
    // Whether the following runs install an image the user named when its
    // version cannot be read from it (the user agreed).
    void setAllowUnknownVersion(bool allow) { choices_.allowUnknownVersion = allow; }
    // True after a run that stopped because the image is older, with
    // nothing written: the window asks, the command line wants --force.
    bool olderImageRefused() const { return olderImageRefused_; }
    // True after a run that stopped, with nothing written, because the
    // version of an image the user named cannot be read.
    bool unknownVersionRefused() const { return unknownVersionRefused_; }

    static FirmwareImage builtinImage();
    // Reads an image and its checksum table (the layout make-firmware and
    // the build use). False with a line for the user when a file cannot be
    // read or has the wrong size, or when some blocks agree with the table
    // and others differ (the first that differs is named).
    static bool loadImageFiles(const QString& imagePath, const QString& checksumPath, FirmwareImage& out,
                               QString& problem);

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

protected:
    void run() override;

private:
    QString endMessage(FirmwareUpdateOutcome outcome) const;

    FirmwareImage image_;
    FirmwareUpdateChoices choices_;
    bool olderImageRefused_ = false;
    bool unknownVersionRefused_ = false;
    QString olderLine_;
    QString lockProblem_;
};
