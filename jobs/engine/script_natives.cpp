#include "jobs/engine/script_natives.h"

#include "jobs/engine/bank_latch_proof.h"
#include "jobs/engine/flash_chip_check.h"
#include "jobs/engine/script_job.h"

#include "device/commands.h"
#include "device/device_ops.h"
#include "device/volume.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

ConfigureFlashFn configure_flash_op = configure_flash;

namespace {

// Texts a script sees in its error reports; they are part of the contract
// with script authors and never translated.
const SQChar kArgumentNumber[] = "argument number error";
const SQChar kArgumentType[] = "argument type error";
const SQChar kNotTheJob[] = "1st argument must be d (userpointer)";
const SQChar kOutsideBuffer[] = "transfer outside the image buffer";
const SQChar kPeekLength[] = "cpu_peek reads 1 to 32768 bytes within $0000-$FFFF";
const SQChar kPeekFailed[] = "cpu_peek: the device did not answer";
const SQChar kPpuPeekLength[] = "ppu_peek reads 1 to 16384 bytes within $0000-$3FFF";
const SQChar kPpuPeekFailed[] = "ppu_peek: the device did not answer";
const SQChar kCpuWriteRefused[] = "cpu_write: the device did not take the write";
const SQChar kPpuWriteRefused[] = "ppu_write: the device did not take the write";
const SQChar kCpuWriteFlashRefused[] = "cpu_write_flash: the device did not take the write";
const SQChar kFlashConfigureRefused[] = "flash_configure: the device did not take the command";
const SQChar kChipAfterFlash[] =
    "prg_chip and chr_chip come before the first prg_flash or chr_flash of their area";
const SQChar kFlashRefused[] = "the flash was refused before any erase";
const SQChar kPrgBytesLength[] = "prg_bytes takes 1 to 16384 bytes";
const SQChar kMisplacedRead[] =
    "reads go in whole 512-byte sectors: the address and the length must be multiples of 512 (0x200), and "
    "the read must end by $FFFF";

// Stack index of the script's argument n (1-based); index 1 is the call's
// environment.
constexpr SQInteger stackIndex(int argument)
{
    return argument + 1;
}

int argumentCount(HSQUIRRELVM v)
{
    return static_cast<int>(sq_gettop(v)) - 1;
}

bool isInteger(HSQUIRRELVM v, int argument)
{
    return sq_gettype(v, stackIndex(argument)) == OT_INTEGER;
}

// An argument that the table's check has found to be an integer.
SQInteger integer(HSQUIRRELVM v, int argument)
{
    SQInteger value = 0;
    sq_getinteger(v, stackIndex(argument), &value);
    return value;
}

// The job behind `d`. Only the userpointer that the host handed out is
// accepted: anything else would be taken as a job and written through.
JobState* jobArgument(HSQUIRRELVM v)
{
    SQUserPointer pointer = nullptr;
    if (SQ_FAILED(sq_getuserpointer(v, stackIndex(1), &pointer)) || pointer == nullptr ||
        pointer != script_job(v))
        return nullptr;
    return static_cast<JobState*>(pointer);
}

// Where a block transfer reads or writes: an area of the image buffer, the
// position in it and what progress is measured against.
struct Area {
    int32_t start;
    int32_t* position;
    int32_t measure;
};

enum class Direction { FromDevice, ToDevice };

enum class BlockNative { CpuRead, PpuRead, PrgFlash, ChrFlash, RamRead, RamWrite };

Area areaOf(JobState& job, BlockNative native)
{
    switch (native) {
    case BlockNative::CpuRead:
    case BlockNative::PrgFlash:
        return {16, &job.prgDone, job.prgSize};
    case BlockNative::RamRead:
        return {16, &job.prgDone, job.ramSize};
    case BlockNative::PpuRead:
    case BlockNative::ChrFlash:
        return {16 + job.prgSize, &job.chrDone, job.chrSize};
    case BlockNative::RamWrite:
        return {0, &job.prgDone, job.ramSize};
    }
    return {0, &job.prgDone, 0};
}

Direction directionOf(BlockNative native)
{
    switch (native) {
    case BlockNative::CpuRead:
    case BlockNative::PpuRead:
    case BlockNative::RamRead:
        return Direction::FromDevice;
    default:
        return Direction::ToDevice;
    }
}

// Addresses and lengths reach the device as the window and the command
// fields can carry them.
void reduce(BlockNative native, SQInteger& address, SQInteger& length)
{
    if (native == BlockNative::RamWrite)
        return;
    address &= native == BlockNative::PpuRead ? 0x3FFF : 0xFFFF;
    length &= 0xFFFF;
}

int32_t transfer(BlockNative native, int address, uint8_t* at, int length)
{
    switch (native) {
    case BlockNative::CpuRead:
    case BlockNative::RamRead:
        return device_ops.read_cpu(address, at, static_cast<uint32_t>(length));
    case BlockNative::PpuRead:
        return device_ops.read_ppu(address, at, static_cast<uint32_t>(length));
    case BlockNative::PrgFlash:
        return device_ops.program_prg(address, at, length);
    case BlockNative::ChrFlash:
        return device_ops.program_chr(address, at, length);
    case BlockNative::RamWrite:
        return device_ops.write_cpu_block(address, at, length);
    }
    return 0;
}

SQInteger blockTransfer(HSQUIRRELVM v, BlockNative native)
{
    SQInteger address = integer(v, 2);
    SQInteger length = integer(v, 3);
    reduce(native, address, length);
    JobState* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);

    // The device reads its bus in whole sectors; a read it would refuse is
    // the script's mistake, not a fault of the device.
    if (directionOf(native) == Direction::FromDevice &&
        (address % kSectorSize != 0 || length % kSectorSize != 0 || address + length > 0x10000))
        return sq_throwerror(v, kMisplacedRead);
    const Area area = areaOf(*job, native);
    const int64_t offset = int64_t{area.start} + *area.position;
    if (length < 0 || offset < 0 || offset + length > static_cast<int64_t>(job->buffer.size())) {
        job->transferOutsideImage = true;
        return sq_throwerror(v, kOutsideBuffer);
    }

    if (directionOf(native) == Direction::ToDevice) {
        ++job->busWrites;
        if (job->kind == JobKind::FlashRom)
            job->flashStage = FlashStage::Programming;
    }
    uint8_t* at = job->buffer.data() + offset;
    const int32_t count = transfer(native, static_cast<int>(address), at, static_cast<int>(length));
    if (directionOf(native) == Direction::FromDevice) {
        // A short answer leaves a hole in the image: the run fails at its end.
        if (count != length)
            job->deviceFault = true;
        if (job->repeatImage != nullptr &&
            transfer(native, static_cast<int>(address), job->repeatImage->data() + offset,
                     static_cast<int>(length)) != length)
            job->deviceFault = true;
        *area.position += count > 0 ? count : 0;
    } else {
        if (count == 0 && length > 0)
            job->deviceFault = true;
        *area.position += static_cast<int32_t>(length);
    }
    job->reportProgress(*area.position, area.measure);
    return 0;
}

// One native per kind of block transfer; the table names them.
template <BlockNative native> SQInteger block(HSQUIRRELVM v)
{
    return blockTransfer(v, native);
}

constexpr int kMaxPairs = 10;

// A refused write raises an error that names the native and says that the
// device did not take it, so the console tells a device fault from a fault
// of the script. The job is marked too, so that a script that catches the
// error cannot turn a failed bank switch into a successful dump.
SQInteger refusedWrite(HSQUIRRELVM v, const SQChar* reason)
{
    if (JobState* job = script_job(v))
        job->deviceFault = true;
    return sq_throwerror(v, reason);
}

// The bank a script last wrote to the latch of the bank latch mode with a
// plain cpu_write: the bank the device's data cycles go through.
void noteLatchWrites(HSQUIRRELVM v, const int* addresses, const int* values, int count)
{
    JobState* job = script_job(v);
    if (job == nullptr || job->bankLatchAddress < 0)
        return;
    for (int i = 0; i < count; ++i)
        if ((addresses[i] & 0xFFFF) == job->bankLatchAddress)
            job->bankLatchValue = values[i] & 0xFF;
}

SQInteger pairList(HSQUIRRELVM v, ListWriteFn write, const SQChar* refused, bool plainCpuWrite = false)
{
    const int arguments = argumentCount(v);
    int addresses[kMaxPairs];
    int values[kMaxPairs];
    int count = 0;
    for (int first = 2; first + 1 <= arguments && count < kMaxPairs; first += 2, ++count) {
        addresses[count] = static_cast<int>(integer(v, first));
        values[count] = static_cast<int>(integer(v, first + 1));
    }
    if (JobState* job = script_job(v))
        ++job->busWrites;
    if (write(addresses, values, count) == 0)
        return refusedWrite(v, refused);
    if (plainCpuWrite)
        noteLatchWrites(v, addresses, values, count);
    return 0;
}

SQInteger cpuWrite(HSQUIRRELVM v)
{
    return pairList(v, device_ops.write_cpu, kCpuWriteRefused, true);
}
SQInteger ppuWrite(HSQUIRRELVM v)
{
    return pairList(v, device_ops.write_ppu, kPpuWriteRefused);
}
SQInteger cpuWriteFlash(HSQUIRRELVM v)
{
    return pairList(v, device_ops.write_cpu_flash, kCpuWriteFlashRefused);
}

SQInteger flashConfigure(HSQUIRRELVM v)
{
    SQInteger value[4];
    for (int i = 0; i < 4; ++i)
        value[i] = integer(v, 2 + i);
    if (configure_flash_op(static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
                           static_cast<int>(value[3])) == 0)
        return refusedWrite(v, kFlashConfigureRefused);
    // A third value in CPU ROM space, never a PPU address, asks for the bank
    // latch mode (docs/mapper-scripts.md).
    if ((value[2] & 0xFFFF) >= 0x8000) {
        if (JobState* job = script_job(v)) {
            job->bankLatchAddress = static_cast<int>(value[2] & 0xFFFF);
            note_bank_latch_mode(*job);
        }
    }
    return 0;
}

// Boards whose registers sit under the ROM take what is written ANDed with
// the ROM byte at that address (a bus conflict). A script for such a board
// must write where the ROM holds the value, so it has to see ROM bytes:
// cpu_peek returns them as an array, leaving the image and its positions
// alone. It reads the 512-byte-aligned span around them, as the device's
// window demands. A flash script reads its chips' identification codes
// with them (ppu_peek for the CHR chip).
enum class PeekBus { Cpu, Ppu };

SQInteger peek(HSQUIRRELVM v, PeekBus bus)
{
    const bool cpu = bus == PeekBus::Cpu;
    const SQInteger top = cpu ? 0x10000 : 0x4000;
    const SQInteger most = cpu ? 0x8000 : 0x4000;
    SQInteger address = integer(v, 2);
    const SQInteger length = integer(v, 3);
    address &= top - 1;
    JobState* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    if (length < 1 || length > most || address + length > top)
        return sq_throwerror(v, cpu ? kPeekLength : kPpuPeekLength);

    const SQInteger start = address & ~SQInteger{0x1FF};
    const SQInteger span = (address + length - start + 0x1FF) & ~SQInteger{0x1FF};
    std::vector<uint8_t> bytes(static_cast<size_t>(span));
    const auto read = cpu ? device_ops.read_cpu : device_ops.read_ppu;
    if (read(static_cast<int>(start), bytes.data(), static_cast<uint32_t>(span)) != span) {
        job->deviceFault = true;
        return sq_throwerror(v, cpu ? kPeekFailed : kPpuPeekFailed);
    }
    sq_newarray(v, 0);
    for (SQInteger i = 0; i < length; ++i) {
        sq_pushinteger(v, bytes[static_cast<size_t>(address - start + i)]);
        sq_arrayappend(v, -2);
    }
    return 1;
}

SQInteger cpuPeek(HSQUIRRELVM v)
{
    return peek(v, PeekBus::Cpu);
}
SQInteger ppuPeek(HSQUIRRELVM v)
{
    return peek(v, PeekBus::Ppu);
}

// prg_chip(d, maker, device, board_bytes) and chr_chip(...): the chip check
// before a flash's first erase (accept_flash_chip). A refusal raises an
// error, so that the script stops before its erase command; the host then
// ends the flash without waiting for an erase.
SQInteger chipCheck(HSQUIRRELVM v, FlashSide side)
{
    SQInteger value[3];
    for (int i = 0; i < 3; ++i)
        value[i] = integer(v, 2 + i);
    JobState* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    if ((side == FlashSide::Prg ? job->prgDone : job->chrDone) != 0)
        return sq_throwerror(v, kChipAfterFlash);
    const ChipVerdict verdict = accept_flash_chip(*job, side, static_cast<int>(value[0]),
                                                  static_cast<int>(value[1]), value[2] > 0 ? value[2] : 0);
    if (verdict.refusal != ChipRefusal::None) {
        job->flashRefused = true;
        job->unknownChipRefused |= verdict.refusal == ChipRefusal::UnknownChip;
        return sq_throwerror(v, kFlashRefused);
    }
    // A refusal that the script caught still stops the flash.
    if (job->flashRefused)
        return sq_throwerror(v, kFlashRefused);
    sq_pushinteger(v, verdict.bytes);
    return 1;
}

// prove_bank_latch_mode(d, address): see prove_bank_latch_mode. A refusal
// raises, as the chip check's does, so that the script stops before its
// erase.
SQInteger proveLatchMode(HSQUIRRELVM v)
{
    const SQInteger address = integer(v, 2);
    JobState* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    const char* error = nullptr;
    switch (prove_bank_latch_mode(*job, static_cast<int>(address), error)) {
    case LatchProof::Proved:
        return job->flashRefused ? sq_throwerror(v, kFlashRefused) : 0;
    case LatchProof::Missing:
        job->bankLatchModeMissing = true;
        [[fallthrough]];
    case LatchProof::Untestable:
        job->flashRefused = true;
        return sq_throwerror(v, kFlashRefused);
    case LatchProof::Failed:
        break;
    }
    return sq_throwerror(v, error);
}

// slow_flash(d): true when the user chose to program through plain CPU
// writes, for firmware without the bank latch mode.
SQInteger slowFlash(HSQUIRRELVM v)
{
    JobState* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    sq_pushbool(v, job->slowFlash ? SQTrue : SQFalse);
    return 1;
}

// prg_bytes(d, length): the next `length` bytes (1 to 16384) of the PRG
// area as an array, consumed as prg_flash consumes them, for a script that
// programs them itself with cpu_write_flash.
SQInteger prgBytes(HSQUIRRELVM v)
{
    const SQInteger length = integer(v, 2);
    JobState* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    if (length < 1 || length > 0x4000)
        return sq_throwerror(v, kPrgBytesLength);
    const int64_t offset = int64_t{16} + job->prgDone;
    if (offset + length > static_cast<int64_t>(job->buffer.size())) {
        job->transferOutsideImage = true;
        return sq_throwerror(v, kOutsideBuffer);
    }
    job->flashStage = FlashStage::Programming;
    sq_newarray(v, 0);
    for (SQInteger i = 0; i < length; ++i) {
        sq_pushinteger(v, job->buffer[static_cast<size_t>(offset + i)]);
        sq_arrayappend(v, -2);
    }
    job->prgDone += static_cast<int32_t>(length);
    job->report.progress(job->prgDone, job->prgSize);
    return 1;
}

SQInteger prgChip(HSQUIRRELVM v)
{
    return chipCheck(v, FlashSide::Prg);
}
SQInteger chrChip(HSQUIRRELVM v)
{
    return chipCheck(v, FlashSide::Chr);
}

constexpr unsigned kDump = kind_bit(JobKind::DumpRom);
constexpr unsigned kFlash = kind_bit(JobKind::FlashRom);
constexpr unsigned kReadRam = kind_bit(JobKind::ReadRam);
constexpr unsigned kWriteRam = kind_bit(JobKind::WriteRam);
constexpr unsigned kEveryKind = kDump | kFlash | kReadRam | kWriteRam;

// Every native: its script name, its function, what is checked of its
// arguments before it runs, and the job kinds that register it, in this
// order. The same name may stand for one function in one kind and another
// in another (ram_read_write).
constexpr NativeRow kNatives[] = {
    {"cpu_write", cpuWrite, {3, 0, true}, kEveryKind},
    {"ppu_write", ppuWrite, {3, 0, true}, kFlash},
    {"flash_configure", flashConfigure, {5, 4, false}, kFlash},
    {"cpu_write_flash", cpuWriteFlash, {3, 0, true}, kFlash},
    {"cpu_read", block<BlockNative::CpuRead>, {3, 2, false}, kDump},
    {"ppu_read", block<BlockNative::PpuRead>, {3, 2, false}, kDump},
    {"prg_flash", block<BlockNative::PrgFlash>, {3, 2, false}, kFlash},
    {"chr_flash", block<BlockNative::ChrFlash>, {3, 2, false}, kFlash},
    {"ram_read_write", block<BlockNative::RamRead>, {3, 2, false}, kReadRam},
    {"ram_read_write", block<BlockNative::RamWrite>, {3, 2, false}, kWriteRam},
    {"cpu_peek", cpuPeek, {3, 2, false}, kDump | kFlash},
    {"ppu_peek", ppuPeek, {3, 2, false}, kDump | kFlash},
    {"prg_chip", prgChip, {4, 3, false}, kFlash},
    {"chr_chip", chrChip, {4, 3, false}, kFlash},
    {"prove_bank_latch_mode", proveLatchMode, {2, 1, false}, kFlash},
    {"slow_flash", slowFlash, {0, 0, false}, kFlash},
    {"prg_bytes", prgBytes, {2, 1, false}, kFlash},
};
constexpr size_t kNativeCount = sizeof kNatives / sizeof kNatives[0];

// The argument check, with the texts a script sees: too few arguments, then
// an argument that should be an integer and is not.
const SQChar* argumentProblem(HSQUIRRELVM v, const NativeArguments& check)
{
    const int arguments = argumentCount(v);
    if (arguments < check.least)
        return kArgumentNumber;
    if (check.pairs) {
        // The pairs after d, as many as one batch carries.
        for (int first = 2, pairs = 0; first + 1 <= arguments && pairs < kMaxPairs; first += 2, ++pairs)
            if (!isInteger(v, first) || !isInteger(v, first + 1))
                return kArgumentType;
        return nullptr;
    }
    for (int argument = 2; argument < 2 + check.integers; ++argument)
        if (!isInteger(v, argument))
            return kArgumentType;
    return nullptr;
}

// What the machine calls for row `row`: its check, then its function.
template <size_t row> SQInteger checkedNative(HSQUIRRELVM v)
{
    if (const SQChar* problem = argumentProblem(v, kNatives[row].arguments))
        return sq_throwerror(v, problem);
    return kNatives[row].function(v);
}

template <size_t... rows> constexpr std::array<SQFUNCTION, kNativeCount> checkedNatives(std::index_sequence<rows...>)
{
    return {&checkedNative<rows>...};
}

constexpr std::array<SQFUNCTION, kNativeCount> kCheckedNatives =
    checkedNatives(std::make_index_sequence<kNativeCount>());

}  // namespace

const NativeRow* native_table(size_t& count)
{
    count = kNativeCount;
    return kNatives;
}

std::vector<ScriptNative> natives_for(JobKind kind)
{
    std::vector<ScriptNative> natives;
    for (size_t row = 0; row < kNativeCount; ++row)
        if (kNatives[row].kinds & kind_bit(kind))
            natives.push_back({kNatives[row].name, kCheckedNatives[row]});
    return natives;
}
