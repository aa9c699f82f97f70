#include "device_volume.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sim {

namespace {

struct NamedFile {
    VolumeFile file;
    const char* name;
};

const NamedFile kFiles[] = {
    {VolumeFile::Command, "CMD.CMD"},
    {VolumeFile::Driver, "K-DRIVER.DMP"},
    {VolumeFile::Dump, "DUMP.ROM"},
};

// Salts that keep the random draws of the switches independent.
constexpr uint64_t kFailWriteSalt = 1;
constexpr uint64_t kShortReadSalt = 2;
constexpr uint64_t kEmptyReadSalt = 3;

}  // namespace

bool volume_file_named(const std::string& name, VolumeFile& out)
{
    const std::string bare = !name.empty() && name[0] == '/' ? name.substr(1) : name;
    for (const NamedFile& f : kFiles) {
        if (bare == f.name) {
            out = f.file;
            return true;
        }
    }
    return false;
}

const char* volume_file_name(VolumeFile file)
{
    for (const NamedFile& f : kFiles) {
        if (f.file == file)
            return f.name;
    }
    return "";
}

Volume::Volume(DeviceModel& model, FaultSwitches faults, ChangeListener on_change)
    : model_(model), faults_(std::move(faults)), on_change_(std::move(on_change))
{
}

int Volume::check_present() const
{
    return model_.counters().vanished ? -EIO : 0;
}

bool Volume::take_operation()
{
    Counters& counters = model_.counters();
    if (counters.vanished)
        return false;
    if (faults_.vanish_after && operations_ >= *faults_.vanish_after) {
        counters.vanished = true;
        ++counters.faults_injected;
        changed();
        return false;
    }
    ++operations_;
    return true;
}

void Volume::changed()
{
    if (on_change_)
        on_change_(model_.counters());
}

uint64_t Volume::file_size(VolumeFile file) const
{
    switch (file) {
    case VolumeFile::Command:
        return last_batch_.size();
    case VolumeFile::Driver:
        return kDriverFileBytes;
    case VolumeFile::Dump:
        return kDumpFileBytes;
    }
    return 0;
}

size_t Volume::faulty_read_length(size_t length)
{
    ++reads_;
    const bool empty = faults_.empty_reads.hits(reads_, faults_.seed, kEmptyReadSalt);
    const bool short_read = faults_.short_reads.hits(reads_, faults_.seed, kShortReadSalt);
    if (empty || short_read)
        ++model_.counters().faults_injected;
    return empty ? 0 : short_read ? length / 2 : length;
}

int64_t Volume::read(VolumeFile file, uint64_t offset, uint8_t* out, size_t length)
{
    if (file == VolumeFile::Command) {
        if (check_present() != 0)
            return -EIO;
        if (offset >= last_batch_.size())
            return 0;
        const size_t n = std::min<uint64_t>(length, last_batch_.size() - offset);
        std::memcpy(out, last_batch_.data() + offset, n);
        return static_cast<int64_t>(n);
    }
    if (!take_operation())
        return -EIO;
    length = faulty_read_length(length);
    Counters& counters = model_.counters();
    size_t n = 0;
    if (file == VolumeFile::Driver) {
        n = model_.read_driver_file(offset, out, length);
        counters.driver_bytes_read += n;
    } else {
        n = model_.read_dump_file(offset, out, length);
        counters.dump_bytes_read += n;
    }
    changed();
    return static_cast<int64_t>(n);
}

int Volume::open_batch(uint64_t& handle, bool truncate)
{
    if (check_present() != 0)
        return -EIO;
    ++batches_opened_;
    Batch batch;
    batch.failing = faults_.fail_writes.hits(batches_opened_, faults_.seed, kFailWriteSalt);
    batch.pending = truncate;
    if (batch.failing)
        ++model_.counters().faults_injected;
    handle = next_handle_++;
    batches_[handle] = std::move(batch);
    return 0;
}

int64_t Volume::write_batch(uint64_t handle, uint64_t offset, const uint8_t* data, size_t length)
{
    auto it = batches_.find(handle);
    if (check_present() != 0 || it == batches_.end() || it->second.failing)
        return -EIO;
    if (offset > kMaxBatchBytes || length > kMaxBatchBytes - offset)
        return -EFBIG;
    // Writing nothing changes nothing, also past the end: a file does not grow.
    if (length == 0)
        return 0;
    Batch& batch = it->second;
    if (batch.bytes.size() < offset + length)
        batch.bytes.resize(offset + length);
    std::memcpy(batch.bytes.data() + offset, data, length);
    batch.pending = true;
    model_.counters().bytes_written += length;
    return static_cast<int64_t>(length);
}

int Volume::truncate_batch(uint64_t handle, uint64_t size)
{
    auto it = batches_.find(handle);
    if (check_present() != 0 || it == batches_.end() || it->second.failing)
        return -EIO;
    if (size > kMaxBatchBytes)
        return -EFBIG;
    it->second.bytes.resize(size);
    it->second.pending = true;
    return 0;
}

// Cutting a batch that already ran would only replay part of it; emptying the
// file is the one meaningful truncate, and it is an empty batch.
int Volume::truncate_command_file(uint64_t size)
{
    if (size != 0)
        return -EINVAL;
    if (!take_operation())
        return -EIO;
    execute({});
    return 0;
}

void Volume::execute(const std::vector<uint8_t>& bytes)
{
    model_.execute_batch(bytes.data(), bytes.size());
    last_batch_ = bytes;
    changed();
}

int Volume::commit_batch(uint64_t handle)
{
    auto it = batches_.find(handle);
    if (it == batches_.end())
        return 0;
    Batch& batch = it->second;
    if (batch.failing || check_present() != 0)
        return -EIO;
    if (!batch.pending)
        return 0;
    if (!take_operation())
        return -EIO;
    execute(batch.bytes);
    batch.bytes.clear();
    batch.pending = false;
    return 0;
}

void Volume::close_batch(uint64_t handle)
{
    batches_.erase(handle);
}

}  // namespace sim
