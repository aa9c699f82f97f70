#include "recording_board.h"

#include "jobs/job_text.h"
#include "jobs/shipped_library.h"

#include <QFile>

namespace jobs_test {

namespace {

int32_t answered(Answer answer, int32_t length)
{
    switch (answer) {
    case Answer::Full:
        return length;
    case Answer::Half:
        return length / 2;
    case Answer::Nothing:
        return 0;
    }
    return 0;
}

QString hex(int value)
{
    return QString::number(static_cast<uint32_t>(value), 16);
}

int32_t fakeRead(const char* op, int address, uint8_t* buffer, uint32_t length)
{
    RecordingBoard& board = *RecordingBoard::current();
    const int32_t count = answered(board.reads, static_cast<int32_t>(length));
    for (int32_t i = 0; i < count; ++i)
        buffer[i] = length == 1 ? board.statusByte : static_cast<uint8_t>((address + i) * 7 + 1);
    board.record(QString("%1 %2 %3 %4").arg(op, hex(address)).arg(length).arg(board.where(buffer)));
    return count;
}

int32_t fakeReadCpu(int address, uint8_t* buffer, uint32_t length)
{
    return fakeRead("read_cpu", address, buffer, length);
}

int32_t fakeReadPpu(int address, uint8_t* buffer, uint32_t length)
{
    return fakeRead("read_ppu", address, buffer, length);
}

int32_t fakeList(const char* op, const int* addresses, const int* values, int count)
{
    RecordingBoard& board = *RecordingBoard::current();
    QString call = op;
    for (int i = 0; i < count; ++i)
        call += QString(" %1=%2").arg(hex(addresses[i]), hex(values[i]));
    board.record(call);
    return answered(board.writes, count);
}

int32_t fakeWritePpu(const int* a, const int* v, int n)
{
    return fakeList("write_ppu", a, v, n);
}
int32_t fakeWriteCpu(const int* a, const int* v, int n)
{
    return fakeList("write_cpu", a, v, n);
}
int32_t fakeWriteCpuFlash(const int* a, const int* v, int n)
{
    return fakeList("write_cpu_flash", a, v, n);
}

int32_t fakeBlock(const char* op, int address, const uint8_t* data, int length)
{
    RecordingBoard& board = *RecordingBoard::current();
    board.record(QString("%1 %2 %3 %4").arg(op, hex(address)).arg(length).arg(board.where(data)));
    return board.writes == Answer::Nothing ? 0 : length;
}

int32_t fakeProgramPrg(int address, const uint8_t* data, int length)
{
    return fakeBlock("program_prg", address, data, length);
}
int32_t fakeProgramChr(int address, const uint8_t* data, int length)
{
    return fakeBlock("program_chr", address, data, length);
}
int32_t fakeWriteCpuBlock(int address, const uint8_t* data, int length)
{
    return fakeBlock("write_cpu_block", address, data, length);
}

int32_t fakeConfigure(int a, int b, int c, int d)
{
    RecordingBoard& board = *RecordingBoard::current();
    board.record(QString("configure_flash %1 %2 %3 %4").arg(hex(a), hex(b), hex(c), hex(d)));
    return board.writes == Answer::Nothing ? 0 : 1;
}

}  // namespace

RecordingBoard*& RecordingBoard::current()
{
    static RecordingBoard* board = nullptr;
    return board;
}

RecordingBoard::RecordingBoard(const JobState& j)
    : job(&j), saved_(device_ops), savedConfigure_(configure_flash_op)
{
    current() = this;
    device_ops = DeviceOps{fakeReadCpu,       fakeReadPpu,    fakeWritePpu,   fakeWriteCpu,
                           fakeWriteCpuFlash, fakeProgramPrg, fakeProgramChr, fakeWriteCpuBlock};
    configure_flash_op = fakeConfigure;
}

RecordingBoard::~RecordingBoard()
{
    device_ops = saved_;
    configure_flash_op = savedConfigure_;
    current() = nullptr;
}

QString RecordingBoard::where(const uint8_t* at) const
{
    const uint8_t* base = job->buffer.data();
    if (base != nullptr && at >= base && at <= base + job->buffer.size())
        return QString("@%1").arg(at - base);
    return "@elsewhere";
}

void RecordingBoard::record(const QString& call)
{
    calls << call;
    if (onCall)
        onCall(call);
}

RecordedJob::RecordedJob()
{
    job.libraryFolder = shipped_library_folder();
}

void RecordedJob::line(const JobText& text)
{
    const QString shown = job_text(text);
    signalsSeen << "log " + shown;
    if (onLine)
        onLine(shown);
}

void RecordedJob::failure(const JobText& text)
{
    line(text);
}

void RecordedJob::progress(int32_t done, int32_t total)
{
    signalsSeen << QString("progress %1/%2").arg(done).arg(total);
}

RecordedThread::RecordedThread()
{
    QObject::connect(
        &job, &FamicomThread::log, &job, [this](const QString& text) { signalsSeen << "log " + text; },
        Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::set_progress, &job,
        [this](int ile, int max) { signalsSeen << QString("progress %1/%2").arg(ile).arg(max); },
        Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::error, &job, [this](int r) { signalsSeen << QString("error %1").arg(r); },
        Qt::DirectConnection);
}

QStringList RecordedLines::logLines() const
{
    QStringList lines;
    for (const QString& s : signalsSeen)
        if (s.startsWith("log "))
            lines << s.mid(4);
    return lines;
}

QStringList RecordedLines::progress() const
{
    QStringList lines;
    for (const QString& s : signalsSeen)
        if (s.startsWith("progress "))
            lines << s.mid(9);
    return lines;
}

void RecordedJob::prepare(JobKind kind, int32_t prgSize, int32_t chrSize, int32_t ramSize)
{
    job.kind = kind;
    job.prgSize = prgSize;
    job.chrSize = chrSize;
    job.ramSize = ramSize;
    job.prgDone = 0;
    job.chrDone = 0;
    job.deviceFault = false;
    job.imageSize =
        kind == JobKind::ReadRam || kind == JobKind::WriteRam ? ramSize + 16 : 16 + prgSize + chrSize;
    job.buffer.assign(static_cast<size_t>(job.imageSize), 0);
}

ScriptVm::ScriptVm(JobState& job, JobKind kind) : v(open_script_vm(job))
{
    for (const ScriptNative& native : natives_for(kind))
        register_native(v, native.name, native.function);
}

ScriptVm::~ScriptVm()
{
    close_script_vm(v);
}

bool ScriptVm::run(const std::string& source, std::string* error)
{
    const SQInteger top = sq_gettop(v);
    bool ok = SQ_SUCCEEDED(
        sq_compilebuffer(v, source.c_str(), static_cast<SQInteger>(source.size()), "snippet", SQTrue));
    if (ok) {
        sq_pushroottable(v);
        ok = SQ_SUCCEEDED(sq_call(v, 1, SQFalse, SQTrue));
    }
    if (!ok && error != nullptr) {
        sq_getlasterror(v);
        const SQChar* text = nullptr;
        *error = SQ_SUCCEEDED(sq_getstring(v, -1, &text)) ? text : "(not a string)";
    }
    sq_settop(v, top);
    return ok;
}

std::string ScriptVm::global(const char* name)
{
    const SQInteger top = sq_gettop(v);
    std::string value;
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    const SQChar* text = nullptr;
    if (SQ_SUCCEEDED(sq_get(v, -2)) && SQ_SUCCEEDED(sq_getstring(v, -1, &text)))
        value = text;
    sq_settop(v, top);
    return value;
}

bool writeText(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

}  // namespace jobs_test
