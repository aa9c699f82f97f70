#include "jobs/script_natives.h"

#include "jobs/famicom_thread.h"
#include "jobs/script_host.h"

#include "device/commands.h"
#include "device/device_ops.h"
#include "device/volume.h"

#include <cstddef>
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

bool integerAt(HSQUIRRELVM v, int argument, SQInteger& value)
{
    return sq_gettype(v, stackIndex(argument)) == OT_INTEGER &&
           SQ_SUCCEEDED(sq_getinteger(v, stackIndex(argument), &value));
}

// The job behind `d`. Only the userpointer that the host handed out is
// accepted: anything else would be taken as a job and written through.
FamicomThread* jobArgument(HSQUIRRELVM v)
{
    SQUserPointer pointer = nullptr;
    if (SQ_FAILED(sq_getuserpointer(v, stackIndex(1), &pointer)) || pointer == nullptr ||
        pointer != script_job(v))
        return nullptr;
    return static_cast<FamicomThread*>(pointer);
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

Area areaOf(FamicomThread& job, BlockNative native)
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
    if (argumentCount(v) < 3)
        return sq_throwerror(v, kArgumentNumber);
    SQInteger address = 0;
    SQInteger length = 0;
    if (!integerAt(v, 2, address) || !integerAt(v, 3, length))
        return sq_throwerror(v, kArgumentType);
    reduce(native, address, length);
    FamicomThread* job = jobArgument(v);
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

// One native per kind of block transfer; the table below names them.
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
    if (FamicomThread* job = script_job(v))
        job->deviceFault = true;
    return sq_throwerror(v, reason);
}

// The bank a script last wrote to the latch of the bank latch mode with a
// plain cpu_write: the bank the device's data cycles go through.
void noteLatchWrites(HSQUIRRELVM v, const int* addresses, const int* values, int count)
{
    FamicomThread* job = script_job(v);
    if (job == nullptr || job->bankLatchAddress < 0)
        return;
    for (int i = 0; i < count; ++i)
        if ((addresses[i] & 0xFFFF) == job->bankLatchAddress)
            job->bankLatchValue = values[i] & 0xFF;
}

SQInteger pairList(HSQUIRRELVM v, ListWriteFn write, const SQChar* refused, bool plainCpuWrite = false)
{
    const int arguments = argumentCount(v);
    if (arguments < 3)
        return sq_throwerror(v, kArgumentNumber);
    int addresses[kMaxPairs];
    int values[kMaxPairs];
    int count = 0;
    for (int first = 2; first + 1 <= arguments && count < kMaxPairs; first += 2, ++count) {
        SQInteger address = 0;
        SQInteger value = 0;
        if (!integerAt(v, first, address) || !integerAt(v, first + 1, value))
            return sq_throwerror(v, kArgumentType);
        addresses[count] = static_cast<int>(address);
        values[count] = static_cast<int>(value);
    }
    if (FamicomThread* job = script_job(v))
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
    if (argumentCount(v) < 5)
        return sq_throwerror(v, kArgumentNumber);
    SQInteger value[4];
    for (int i = 0; i < 4; ++i) {
        if (!integerAt(v, 2 + i, value[i]))
            return sq_throwerror(v, kArgumentType);
    }
    if (configure_flash_op(static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
                           static_cast<int>(value[3])) == 0)
        return refusedWrite(v, kFlashConfigureRefused);
    // A third value in CPU ROM space, never a PPU address, asks for the bank
    // latch mode (docs/mapper-scripts.md).
    if ((value[2] & 0xFFFF) >= 0x8000) {
        if (auto* job = static_cast<FamicomThread*>(script_job(v))) {
            job->bankLatchAddress = static_cast<int>(value[2] & 0xFFFF);
            job->noteBankLatchMode();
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
    if (argumentCount(v) < 3)
        return sq_throwerror(v, kArgumentNumber);
    SQInteger address = 0;
    SQInteger length = 0;
    if (!integerAt(v, 2, address) || !integerAt(v, 3, length))
        return sq_throwerror(v, kArgumentType);
    address &= top - 1;
    FamicomThread* job = jobArgument(v);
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
// before a flash's first erase (FamicomThread::acceptFlashChip). A refusal
// raises an error, so that the script stops before its erase command; the
// host then ends the flash without waiting for an erase.
SQInteger chipCheck(HSQUIRRELVM v, FlashSide side)
{
    if (argumentCount(v) < 4)
        return sq_throwerror(v, kArgumentNumber);
    SQInteger value[3];
    for (int i = 0; i < 3; ++i) {
        if (!integerAt(v, 2 + i, value[i]))
            return sq_throwerror(v, kArgumentType);
    }
    FamicomThread* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    if ((side == FlashSide::Prg ? job->prgDone : job->chrDone) != 0)
        return sq_throwerror(v, kChipAfterFlash);
    const int32_t bytes = job->acceptFlashChip(side, static_cast<int>(value[0]), static_cast<int>(value[1]),
                                               value[2] > 0 ? value[2] : 0);
    if (job->flashRefused)
        return sq_throwerror(v, kFlashRefused);
    sq_pushinteger(v, bytes);
    return 1;
}

// prove_bank_latch_mode(d, address): see FamicomThread::proveBankLatchMode.
// A refusal raises, as the chip check's does, so that the script stops
// before its erase.
SQInteger proveLatchMode(HSQUIRRELVM v)
{
    if (argumentCount(v) < 2)
        return sq_throwerror(v, kArgumentNumber);
    SQInteger address = 0;
    if (!integerAt(v, 2, address))
        return sq_throwerror(v, kArgumentType);
    FamicomThread* job = jobArgument(v);
    if (job == nullptr)
        return sq_throwerror(v, kNotTheJob);
    const char* error = nullptr;
    if (!job->proveBankLatchMode(static_cast<int>(address), error))
        return sq_throwerror(v, error);
    if (job->flashRefused)
        return sq_throwerror(v, kFlashRefused);
    return 0;
}

// slow_flash(d): true when the user chose to program through plain CPU
// writes, for firmware without the bank latch mode.
SQInteger slowFlash(HSQUIRRELVM v)
{
    FamicomThread* job = jobArgument(v);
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
    if (argumentCount(v) < 2)
        return sq_throwerror(v, kArgumentNumber);
    SQInteger length = 0;
    if (!integerAt(v, 2, length))
        return sq_throwerror(v, kArgumentType);
    FamicomThread* job = jobArgument(v);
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
    emit job->set_progress(job->prgDone, job->prgSize);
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

}  // namespace

std::vector<ScriptNative> natives_for(JobKind kind)
{
    switch (kind) {
    case JobKind::DumpRom:
        return {{"cpu_write", cpuWrite},
                {"cpu_read", block<BlockNative::CpuRead>},
                {"ppu_read", block<BlockNative::PpuRead>},
                {"cpu_peek", cpuPeek},
                {"ppu_peek", ppuPeek}};
    case JobKind::FlashRom:
        return {{"cpu_write", cpuWrite},
                {"ppu_write", ppuWrite},
                {"flash_configure", flashConfigure},
                {"cpu_write_flash", cpuWriteFlash},
                {"prg_flash", block<BlockNative::PrgFlash>},
                {"chr_flash", block<BlockNative::ChrFlash>},
                {"cpu_peek", cpuPeek},
                {"ppu_peek", ppuPeek},
                {"prg_chip", prgChip},
                {"chr_chip", chrChip},
                {"prove_bank_latch_mode", proveLatchMode},
                {"slow_flash", slowFlash},
                {"prg_bytes", prgBytes}};
    case JobKind::ReadRam:
        return {{"cpu_write", cpuWrite}, {"ram_read_write", block<BlockNative::RamRead>}};
    case JobKind::WriteRam:
        return {{"cpu_write", cpuWrite}, {"ram_read_write", block<BlockNative::RamWrite>}};
    }
    return {};
}
