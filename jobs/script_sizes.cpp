#include "jobs/script_sizes.h"

#include "jobs/engine/script_include.h"
#include "jobs/shipped_library.h"

#include "files/qt_input_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <squirrel.h>
#include <sqstdio.h>

#include <algorithm>
#include <chrono>

namespace {

// The top level of a mapper script defines constants, tables and
// functions; it has no business running for long or holding much. The
// bounds are those of a job's machine, and a time limit stands in for the
// Cancel that nobody can press while sizes are read.
constexpr SQUnsignedInteger kScriptMemoryBytes = 64u << 20;
constexpr auto kTopLevelTime = std::chrono::seconds(2);

struct SizesRun {
    std::chrono::steady_clock::time_point deadline;
    QString failure;
    bool timedOut = false;
};

QString sizesText(const char* text)
{
    return QCoreApplication::translate("ScriptSizes", text);
}

SizesRun* run_of(HSQUIRRELVM v)
{
    return static_cast<SizesRun*>(sq_getsharedforeignptr(v));
}

SQBool pastDeadline(HSQUIRRELVM v)
{
    SizesRun* run = run_of(v);
    if (run == nullptr || std::chrono::steady_clock::now() < run->deadline)
        return SQFalse;
    run->timedOut = true;
    return SQTrue;
}

SQInteger keepRuntimeError(HSQUIRRELVM v)
{
    SizesRun* run = run_of(v);
    const SQChar* reason = nullptr;
    if (run != nullptr && run->failure.isEmpty()) {
        if (sq_gettop(v) >= 2 && SQ_SUCCEEDED(sq_getstring(v, 2, &reason)))
            run->failure = QString::fromUtf8(reason);
        else
            run->failure = QStringLiteral("?");
    }
    return 0;
}

void keepCompileError(HSQUIRRELVM v, const SQChar* reason, const SQChar*, SQInteger line, SQInteger column)
{
    SizesRun* run = run_of(v);
    if (run != nullptr)
        run->failure = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "line %1, column %2: %3"))
                           .arg(line)
                           .arg(column)
                           .arg(QString::fromUtf8(reason));
}

// A top level's own output is of no use here; a job shows it when it runs.
void discardPrint(HSQUIRRELVM, const SQChar*, ...)
{
}

// Reads the integer list under `key` of the table at the stack's top.
// Missing lists read as empty; `present` says whether the key was there.
bool readList(HSQUIRRELVM v, const SQChar* key, std::vector<int32_t>& out, bool& present, QString& reason)
{
    const SQInteger top = sq_gettop(v);
    sq_pushstring(v, key, -1);
    present = SQ_SUCCEEDED(sq_get(v, -2));
    if (!present) {
        sq_settop(v, top);
        return true;
    }
    if (sq_gettype(v, -1) == OT_INTEGER) {
        SQInteger value = 0;
        sq_getinteger(v, -1, &value);
        out.push_back(static_cast<int32_t>(value));
        sq_settop(v, top);
        return true;
    }
    if (sq_gettype(v, -1) != OT_ARRAY) {
        reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "%1 is not a list of sizes"))
                     .arg(QString::fromUtf8(key));
        sq_settop(v, top);
        return false;
    }
    sq_pushnull(v);
    while (SQ_SUCCEEDED(sq_next(v, -2))) {
        SQInteger value = 0;
        if (sq_gettype(v, -1) != OT_INTEGER || SQ_FAILED(sq_getinteger(v, -1, &value)) || value < 0) {
            reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "%1 holds something that is not a size in "
                                                                "bytes (a whole number, 0 or more)"))
                         .arg(QString::fromUtf8(key));
            sq_settop(v, top);
            return false;
        }
        out.push_back(static_cast<int32_t>(value));
        sq_pop(v, 2);
    }
    sq_settop(v, top);
    return true;
}

bool readBoard(HSQUIRRELVM v, BoardSizes& board, QString& reason)
{
    if (sq_gettype(v, -1) != OT_TABLE) {
        reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "a board's sizes are not a table"));
        return false;
    }
    bool present = false;
    if (!readList(v, "prg", board.prg, present, reason))
        return false;
    if (board.prg.empty() || std::count(board.prg.begin(), board.prg.end(), 0) != 0) {
        reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "prg lists no PRG size, or a size of 0"));
        return false;
    }
    if (!readList(v, "chr", board.chr, present, reason))
        return false;
    if (board.chr.empty()) {
        reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "chr lists no CHR size (0 stands for CHR RAM)"));
        return false;
    }
    if (!readList(v, "ram", board.ram, present, reason) ||
        !readList(v, "submapper", board.submappers, present, reason))
        return false;
    board.ram.erase(std::remove(board.ram.begin(), board.ram.end(), 0), board.ram.end());
    return true;
}

// The board name that scripts keep in the constant BOARD (or a global of
// that name), for the refusals.
QString boardName(HSQUIRRELVM v)
{
    const SQInteger top = sq_gettop(v);
    QString name;
    for (int table = 0; table < 2 && name.isEmpty(); ++table) {
        if (table == 0)
            sq_pushconsttable(v);
        else
            sq_pushroottable(v);
        sq_pushstring(v, "BOARD", -1);
        const SQChar* text = nullptr;
        if (SQ_SUCCEEDED(sq_get(v, -2)) && SQ_SUCCEEDED(sq_getstring(v, -1, &text)))
            name = QString::fromUtf8(text);
        sq_settop(v, top);
    }
    return name;
}

bool readDeclaration(HSQUIRRELVM v, ScriptSizes& sizes, QString& reason)
{
    const SQInteger top = sq_gettop(v);
    sq_pushroottable(v);
    sq_pushstring(v, "SIZES", -1);
    if (SQ_FAILED(sq_get(v, -2))) {
        sq_settop(v, top);
        return true;
    }
    sizes.declared = true;
    bool ok = true;
    if (sq_gettype(v, -1) == OT_ARRAY) {
        sq_pushnull(v);
        while (ok && SQ_SUCCEEDED(sq_next(v, -2))) {
            BoardSizes board;
            ok = readBoard(v, board, reason);
            sizes.boards.push_back(board);
            sq_pop(v, 2);
        }
        if (ok && sizes.boards.empty()) {
            reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "the list of boards is empty"));
            ok = false;
        }
    } else {
        BoardSizes board;
        ok = readBoard(v, board, reason);
        sizes.boards.push_back(board);
    }
    sq_settop(v, top);
    return ok;
}

void addUnique(std::vector<int32_t>& to, const std::vector<int32_t>& from)
{
    for (int32_t size : from)
        if (std::find(to.begin(), to.end(), size) == to.end())
            to.push_back(size);
}

bool contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

QString listText(const std::vector<int32_t>& sizes)
{
    QStringList texts;
    for (int32_t size : sizes)
        texts << (size == 0 ? sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "none (CHR RAM)"))
                            : size_text(size));
    return texts.join(QStringLiteral(", "));
}

}  // namespace

bool BoardSizes::fitsSubmapper(int32_t submapper) const
{
    return submappers.empty() || contains(submappers, submapper);
}

bool ScriptSizes::acceptsRom(int32_t prgSize, int32_t chrSize, int32_t submapper) const
{
    if (!declared)
        return true;
    for (const BoardSizes& board : boards)
        if (board.fitsSubmapper(submapper) && contains(board.prg, prgSize) && contains(board.chr, chrSize))
            return true;
    return false;
}

bool ScriptSizes::acceptsRam(int32_t ramSize, int32_t submapper) const
{
    return !declared || contains(ramSizes(submapper), ramSize);
}

std::vector<int32_t> ScriptSizes::prgSizes(int32_t submapper) const
{
    std::vector<int32_t> all;
    for (const BoardSizes& board : boards)
        if (board.fitsSubmapper(submapper))
            addUnique(all, board.prg);
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<int32_t> ScriptSizes::chrSizes(int32_t prgSize, int32_t submapper) const
{
    std::vector<int32_t> all;
    for (const BoardSizes& board : boards)
        if (board.fitsSubmapper(submapper) && (prgSize == 0 || contains(board.prg, prgSize)))
            addUnique(all, board.chr);
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<int32_t> ScriptSizes::ramSizes(int32_t submapper) const
{
    std::vector<int32_t> all;
    for (const BoardSizes& board : boards)
        if (board.fitsSubmapper(submapper))
            addUnique(all, board.ram);
    std::sort(all.begin(), all.end());
    return all;
}

bool read_script_sizes(const QString& scriptPath, ScriptSizes& sizes, QString& reason, int32_t submapper)
{
    sizes = ScriptSizes();
    SizesRun run;
    run.deadline = std::chrono::steady_clock::now() + kTopLevelTime;
    sq_setthreadmemorylimit(kScriptMemoryBytes);
    HSQUIRRELVM v = sq_open(1024);
    sq_setforeignptr(v, &run);
    sq_setsharedforeignptr(v, &run);
    sq_setprintfunc(v, discardPrint, discardPrint);
    sq_setinterruptcheck(v, pastDeadline);
    sq_pushroottable(v);
    sq_newclosure(v, keepRuntimeError, 0);
    sq_seterrorhandler(v);
    sq_setcompilererrorhandler(v, keepCompileError);
    sqstd_register_iolib(v);
    sq_pushstring(v, "SUBMAPPER", -1);
    sq_pushinteger(v, submapper);
    sq_newslot(v, -3, SQFalse);
    // The one native here: a script may take its helpers, and so its
    // SIZES, from the library.
    register_script_include(v, inputFileName(scriptPath), shipped_library_folder());

    const QByteArray path = QFile::encodeName(scriptPath);
    SizesProblem problem = SizesProblem::None;
    if (SQ_FAILED(sqstd_dofile(v, path.constData(), SQFalse, SQTrue))) {
        if (run.timedOut) {
            problem = SizesProblem::TimedOut;
            reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "The mapper script %1 did not finish its top "
                                                                "level within %2 seconds, so its sizes are "
                                                                "unknown."))
                         .arg(scriptPath)
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kTopLevelTime).count());
        } else if (!QFile::exists(scriptPath)) {
            problem = SizesProblem::NoScript;
            reason =
                sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Not exists script file : %1")).arg(scriptPath);
        } else {
            problem = SizesProblem::DoesNotLoad;
            reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "The mapper script %1 does not load: %2"))
                         .arg(scriptPath, run.failure.isEmpty() ? QStringLiteral("?") : run.failure);
        }
    } else {
        QString what;
        if (!readDeclaration(v, sizes, what)) {
            problem = SizesProblem::BadDeclaration;
            reason = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "The mapper script %1 declares its SIZES "
                                                                "wrongly: %2."))
                         .arg(scriptPath, what);
        }
        sizes.board = boardName(v);
    }
    sq_pop(v, 1);
    sq_close(v);
    if (problem != SizesProblem::None) {
        sizes = ScriptSizes();
        sizes.problem = problem;
    }
    return problem == SizesProblem::None;
}

QString size_text(int32_t bytes)
{
    if (bytes == 0)
        return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "none"));
    if (bytes % (1 << 20) == 0)
        return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "%1 MiB")).arg(bytes >> 20);
    if (bytes % 1024 == 0)
        return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "%1 KiB")).arg(bytes / 1024);
    return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "%1 bytes")).arg(bytes);
}

namespace {

QString mapperText(const ScriptSizes& sizes, int32_t mapper)
{
    if (sizes.board.isEmpty())
        return QString::number(mapper);
    return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "%1 (%2)")).arg(mapper).arg(sizes.board);
}

// The other submappers whose boards take these sizes: a big multicart's
// sizes are often its submapper's alone, and the user may not know that.
std::vector<int32_t> submappersTaking(const ScriptSizes& sizes, int32_t prg, int32_t chr, int32_t submapper)
{
    std::vector<int32_t> found;
    for (const BoardSizes& board : sizes.boards)
        for (int32_t other : board.submappers)
            if (other != submapper && !contains(found, other) && sizes.acceptsRom(prg, chr, other))
                found.push_back(other);
    std::sort(found.begin(), found.end());
    return found;
}

QString romRefusal(const ScriptSizes& sizes, int32_t mapper, int32_t prg, int32_t chr, int32_t submapper)
{
    const std::vector<int32_t> prgs = sizes.prgSizes(submapper);
    if (prgs.empty())
        return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Mapper %1 has no board of submapper %2."))
            .arg(mapperText(sizes, mapper))
            .arg(submapper);
    if (!contains(prgs, prg))
        return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Mapper %1 takes a PRG ROM of %2; %3 is not one of "
                                                          "them."))
            .arg(mapperText(sizes, mapper))
            .arg(listText(prgs), size_text(prg));
    return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Mapper %1 with %2 of PRG ROM takes a CHR ROM of %3; "
                                                      "%4 is not one of them."))
        .arg(mapperText(sizes, mapper))
        .arg(size_text(prg), listText(sizes.chrSizes(prg, submapper)), size_text(chr));
}

}  // namespace

QString dump_size_refusal(const ScriptSizes& sizes, int32_t mapper, int32_t prg, int32_t chr,
                          int32_t submapper)
{
    if (sizes.acceptsRom(prg, chr, submapper))
        return {};
    QString refusal = romRefusal(sizes, mapper, prg, chr, submapper);
    const std::vector<int32_t> others = submappersTaking(sizes, prg, chr, submapper);
    if (!others.empty()) {
        QStringList numbers;
        for (int32_t other : others)
            numbers << QString::number(other);
        const QString either = sizesText(QT_TRANSLATE_NOOP("ScriptSizes", " or "));
        refusal += QLatin1Char(' ') + sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Submapper %1 takes these sizes."))
                                          .arg(numbers.join(either));
    }
    return refusal;
}

QString ram_size_refusal(const ScriptSizes& sizes, int32_t mapper, int32_t ram, int32_t submapper)
{
    if (sizes.acceptsRam(ram, submapper))
        return {};
    const std::vector<int32_t> rams = sizes.ramSizes(submapper);
    if (rams.empty())
        return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Mapper %1 has no save RAM that its script can "
                                                          "reach."))
            .arg(mapperText(sizes, mapper));
    return sizesText(QT_TRANSLATE_NOOP("ScriptSizes", "Mapper %1 takes a save RAM of %2; %3 is not one of "
                                                      "them."))
        .arg(mapperText(sizes, mapper))
        .arg(listText(rams), size_text(ram));
}
