// A stand-in for the device behind the DeviceOps slots: every operation is
// written down as one line of text ("read_cpu 8000 16384 @16"), reads fill
// the destination with bytes derived from the address, and each slot's answer
// can be set to a full, short or refused one. Buffer positions are printed as
// offsets into the job's image buffer, so a case shows where the bytes went.
#pragma once

#include "device/device_ops.h"
#include "jobs/engine/job_state.h"
#include "jobs/engine/script_host.h"
#include "jobs/engine/script_natives.h"
#include "jobs/famicom_thread.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>

// Readable failure messages for texts and lists of texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace jobs_test {

enum class Answer { Full, Half, Nothing };

struct RecordingBoard {
    QStringList calls;
    Answer reads = Answer::Full;
    Answer writes = Answer::Full;
    // Byte that a one-byte read (the erase wait's status read) delivers.
    uint8_t statusByte = 0xFF;
    const JobState* job = nullptr;
    // Runs after every recorded operation; lets a case act "during" a transfer.
    std::function<void(const QString&)> onCall;

    static RecordingBoard*& current();
    // Installs the fakes in device_ops and configure_flash_op; restores the
    // previous slots when it ends.
    explicit RecordingBoard(const JobState& job);
    ~RecordingBoard();

    QString where(const uint8_t* at) const;
    void record(const QString& call);

private:
    DeviceOps saved_;
    ConfigureFlashFn savedConfigure_;
};

// What a job said, in order: "log <text>", "progress a/b", "error r".
struct RecordedLines {
    QStringList signalsSeen;

    QStringList logLines() const;
    QStringList progress() const;
};

// A job state for the script host and the natives, its lines and progress
// recorded as the job thread would send them.
struct RecordedJob : RecordedLines, JobReport {
    std::atomic<bool> cancel{false};
    JobState job{cancel, *this};
    // Sees every line as it is said, as a slot of the log signal would.
    std::function<void(const QString&)> onLine;

    RecordedJob();
    // Sizes the buffer as the run would for the job's kind.
    void prepare(JobKind kind, int32_t prgSize, int32_t chrSize, int32_t ramSize);

    void line(const JobText& text) override;
    void failure(const JobText& text) override;
    void progress(int32_t done, int32_t total) override;
    using RecordedLines::progress;
};

// A job thread with its signals recorded.
struct RecordedThread : RecordedLines {
    FamicomThread job;

    RecordedThread();
};

// A machine with the natives of a job kind, closed at the end of the scope.
struct ScriptVm {
    HSQUIRRELVM v;
    ScriptVm(JobState& job, JobKind kind);
    ~ScriptVm();
    // Compiles and runs source at top level; false with the error text.
    bool run(const std::string& source, std::string* error = nullptr);
    // The root table slot `name` as text ("" when missing or not a string).
    std::string global(const char* name);
};

// Writes text to a file; true when it worked.
bool writeText(const QString& path, const std::string& text);

}  // namespace jobs_test
