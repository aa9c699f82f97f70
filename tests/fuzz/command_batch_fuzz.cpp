// What a host writes into CMD.CMD: batches of 512-byte command sectors, taken
// apart by the simulated device's volume and executed by its model. A host
// can write anything there.
//
// Input: one byte that sets the device up (bit 0: boot loader running; the
// rest picks the board), then records:
//   0            the batch so far is committed and a new one begins;
//   1 to 253     that many bytes start a sector, the rest of it zero; a
//                sector starting with the marker 0x5A gets its CRC, so that
//                the fuzzer reaches the commands behind the framing;
//   254 N        a sector with the marker whose bytes from 2 * N on are the
//                next ones, CRC not repaired;
//   255 N        N raw bytes, which leave the batch off a sector boundary.
// After every batch the reply file and a window of each bus are read.
#include "memory_file.h"

#include "sim/board.h"
#include "sim/boards/cart_file.h"
#include "sim/device_model.h"
#include "sim/device_volume.h"
#include "sim/sector_format.h"
#include "sim/boards/synthetic_cart.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace sim;

struct BoardChoice {
    const char* name;  // empty: by the mapper number
    int mapper;
    size_t prg;
    size_t chr;
};

const BoardChoice kBoards[] = {
    {"", 0, 32 * 1024, 8 * 1024},        {"", 1, 128 * 1024, 0},          {"", 4, 128 * 1024, 128 * 1024},
    {"flash-nrom", 0, 32 * 1024, 8 * 1024}, {"flash-txrom", 4, 128 * 1024, 128 * 1024}, {"", 5, 128 * 1024, 64 * 1024},
};

CartImage syntheticImage(const BoardChoice& choice)
{
    SyntheticCartSpec spec;
    spec.mapper = choice.mapper;
    spec.prg_bytes = choice.prg;
    spec.chr_bytes = choice.chr;
    spec.battery = true;
    CartImage image;
    std::string error;
    FUZZ_CHECK(parse_cart(make_synthetic_cart(spec), "synthetic", image, error));
    return image;
}

std::unique_ptr<Board> makeBoard(uint8_t choice)
{
    constexpr size_t count = sizeof kBoards / sizeof kBoards[0];
    static std::vector<CartImage> images;
    if (images.empty())
        for (const BoardChoice& c : kBoards)
            images.push_back(syntheticImage(c));
    BoardOptions options;
    options.erase_ms = 5;
    std::string error;
    auto board = make_board(images[choice % count], kBoards[choice % count].name, options, error);
    FUZZ_CHECK(board != nullptr);
    return board;
}

class Host {
public:
    Host(Volume& volume) : volume_(volume) {}

    void sector(const uint8_t* bytes, size_t length, bool repair)
    {
        uint8_t sector[kSectorBytes] = {};
        std::memcpy(sector, bytes, std::min(length, kSectorBytes));
        if (repair && sector[0] == kSectorMarker) {
            const uint16_t crc = sector_crc(sector);
            sector[510] = static_cast<uint8_t>(crc >> 8);
            sector[511] = static_cast<uint8_t>(crc);
        }
        raw(sector, sizeof sector);
    }

    void raw(const uint8_t* bytes, size_t length)
    {
        batch_.insert(batch_.end(), bytes, bytes + length);
    }

    // Written in two pieces, the second at its offset, as a file system may
    // pass a large write on.
    void commit()
    {
        uint64_t handle = 0;
        FUZZ_CHECK(volume_.open_batch(handle, true) == 0);
        const size_t half = batch_.size() / 2;
        FUZZ_CHECK(volume_.write_batch(handle, half, batch_.data() + half, batch_.size() - half) ==
                   int64_t(batch_.size() - half));
        FUZZ_CHECK(volume_.write_batch(handle, 0, batch_.data(), half) == int64_t(half));
        FUZZ_CHECK(volume_.commit_batch(handle) == 0);
        volume_.close_batch(handle);
        batch_.clear();
        readBack();
    }

private:
    void readBack()
    {
        uint8_t window[1024];
        FUZZ_CHECK(volume_.read(VolumeFile::Driver, 0, window, 64) == 64);
        FUZZ_CHECK(volume_.read(VolumeFile::Driver, kIdentificationOffset, window, sizeof window) ==
                   int64_t(sizeof window));
        FUZZ_CHECK(volume_.read(VolumeFile::Dump, 0x0000, window, sizeof window) == int64_t(sizeof window));
        FUZZ_CHECK(volume_.read(VolumeFile::Dump, 0x8000, window, sizeof window) == int64_t(sizeof window));
        FUZZ_CHECK(volume_.read(VolumeFile::Dump, 0xFF00, window, sizeof window) == 256);
    }

    Volume& volume_;
    std::vector<uint8_t> batch_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    auto board = makeBoard(static_cast<uint8_t>(data[0] >> 1));
    DeviceSettings settings;
    settings.firmware = (data[0] & 1) ? "boot" : kCurrentApplication;
    uint64_t now = 0;
    settings.clock_ms = [&now] { return now += 2; };
    settings.random_fill = [](uint8_t* out, size_t length) {
        for (size_t i = 0; i < length; ++i)
            out[i] = static_cast<uint8_t>(i * 37 + 11);
    };
    DeviceModel model(*board, settings);
    Volume volume(model, FaultSwitches{});
    Host host(volume);

    for (size_t at = 1; at < size;) {
        const uint8_t record = data[at++];
        const size_t left = size - at;
        if (record == 0) {
            host.commit();
        } else if (record <= 253) {
            host.sector(data + at, std::min<size_t>(record, left), true);
            at += std::min<size_t>(record, left);
        } else if (left > 0) {
            const size_t n = data[at++];
            if (record == 254) {
                // A whole sector, the given bytes from 2 * N on, CRC as it happens to be.
                uint8_t sector[kSectorBytes] = {kSectorMarker};
                const size_t length = std::min(left - 1, kSectorBytes - 2 * n);
                std::memcpy(sector + 2 * n, data + at, length);
                host.sector(sector, sizeof sector, false);
                at += length;
            } else {
                const size_t length = std::min(left - 1, n);
                host.raw(data + at, length);
                at += length;
            }
        }
    }
    host.commit();
    FUZZ_CHECK(model.counters().batches > 0);
    return 0;
}
