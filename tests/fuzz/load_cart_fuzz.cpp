// The simulator's cartridge slot: a .nes file given with --cart, parsed and
// put on the board its mapper number (or a board name) picks, which then
// serves bus cycles. The input is either a whole .nes file, or a board
// choice and the rest of a short file, whose body is repeated up to the sizes
// its header declares, so that boards meet every size a header can state.
//
// Then the start of PRG (a script in the fuzzer's hands anyway) is played as
// bus cycles: four bytes each, kind, address low and high, value.
#include "memory_file.h"

#include "sim/board.h"
#include "sim/boards/cart_file.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace sim;

constexpr size_t kHeaderBytes = 16;
constexpr size_t kMaxCycles = 256;

bool isNesFile(const uint8_t* data, size_t size)
{
    return size >= 4 && data[0] == 'N' && data[1] == 'E' && data[2] == 'S' && data[3] == 0x1A;
}

// The file a short input stands for: "NES" and 0x1A, the twelve header bytes
// it gives, then its body repeated to the sizes the header declares.
std::vector<uint8_t> grownFile(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(kHeaderBytes, 0);
    std::copy_n("NES\x1A", 4, file.begin());
    const size_t given = std::min(size, kHeaderBytes - 4);
    std::copy_n(data, given, file.begin() + 4);
    // Up to 1 MiB of PRG and 512 KiB of CHR, past what most boards can
    // switch: larger images only make each run slower (whole files still
    // reach the largest sizes).
    file[4] %= 65;
    file[5] %= 65;
    const uint8_t* body = data + given;
    const size_t bodySize = size - given;
    const size_t declared = kHeaderBytes + ((file[6] & 0x04) ? 512 : 0) + file[4] * size_t{16384} +
                            file[5] * size_t{8192};
    file.resize(declared);
    // The body once, then the filled part doubled until the sizes are met.
    const size_t room = declared - kHeaderBytes;
    size_t done = std::min(bodySize, room);
    std::copy_n(body, done, file.begin() + kHeaderBytes);
    while (done > 0 && done < room) {
        const size_t more = std::min(done, room - done);
        std::copy_n(file.begin() + kHeaderBytes, more, file.begin() + kHeaderBytes + done);
        done += more;
    }
    return file;
}

// What the device model's bus commands and reads do with an address.
uint8_t readBus(Board& board, uint16_t address)
{
    if (address < 0x4000)
        return board.ppu_read(address);
    return address < 0x4020 ? 0 : board.cpu_read(address);
}

void playCycles(Board& board, const std::vector<uint8_t>& cycles)
{
    uint64_t now = 0;
    const size_t count = std::min(cycles.size() / 4, kMaxCycles);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* c = &cycles[i * 4];
        const uint16_t address = static_cast<uint16_t>(c[1] | c[2] << 8);
        const uint8_t value = c[3];
        board.tick(now += c[0] >> 3);
        FlashBoard* flash = board.flash();
        switch (c[0] & 7) {
        case 0:
        case 1:
            board.cpu_write(address, value, c[0] & 1);
            break;
        case 2:
            board.ppu_write(address, value);
            break;
        case 3:
            readBus(board, address);
            break;
        case 4:
            if (flash)
                flash->program_prg(address, value);
            break;
        case 5:
            if (flash)
                flash->program_chr(address, value);
            break;
        case 6:
            if (flash)
                flash->configure_flash(address, static_cast<uint16_t>(address ^ value << 8), address & 0x3FFF,
                                       static_cast<uint16_t>((address ^ value) & 0x3FFF));
            break;
        default:
            board.power_on();
            break;
        }
    }
}

// The first and last byte of every 256-byte page of both buses, which lie in
// every bank a board can map, and the save RAM.
void readEverything(Board& board)
{
    for (uint32_t page = 0; page <= 0xFFFF; page += 0x100) {
        readBus(board, static_cast<uint16_t>(page));
        readBus(board, static_cast<uint16_t>(page + 0xFF));
    }
    for (uint8_t& byte : board.save_ram())
        byte ^= 0xFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::string> names = board_names();
    std::string boardName;
    std::vector<uint8_t> file;
    if (isNesFile(data, size)) {
        file.assign(data, data + size);
    } else if (size > 0) {
        if (data[0] < names.size())
            boardName = names[data[0]];
        file = grownFile(data + 1, size - 1);
    }

    CartImage image;
    std::string error;
    if (!parse_cart(file, "fuzz.nes", image, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(image.mapper >= 0 && image.mapper <= 4095 && !image.prg.empty());
    BoardOptions options;
    options.erase_ms = 3;
    auto board = make_board(image, boardName, options, error);
    if (!board) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    playCycles(*board, image.prg);
    readEverything(*board);
    return 0;
}
