// One emulated cartridge board: what the device's CPU and PPU buses see of it.
//
// Every board lives in its own file under sim/boards/ and implements this
// interface only. The device model never asks which board it talks to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// The parsed contents of a ".nes" file, as the board needs them.
struct CartImage {
    int mapper = 0;
    std::vector<uint8_t> prg;  // PRG ROM, CPU order
    std::vector<uint8_t> chr;  // CHR ROM; empty means the board has CHR RAM
    bool battery = false;
    enum class Mirroring { Horizontal, Vertical, FourScreen } mirroring = Mirroring::Horizontal;
};

class Board {
public:
    virtual ~Board() = default;

    // Restores the state the board has right after power-on.
    virtual void power_on() = 0;

    // CPU bus, 0x4020-0xFFFF. `flash_we` is true for the device's flash write
    // cycle (write_cpu_flash), where the PRG flash chip's /WE is driven too.
    virtual uint8_t cpu_read(uint16_t addr) = 0;
    virtual void cpu_write(uint16_t addr, uint8_t value, bool flash_we) = 0;

    // PPU bus, 0x0000-0x3FFF.
    virtual uint8_t ppu_read(uint16_t addr) = 0;
    virtual void ppu_write(uint16_t addr, uint8_t value) = 0;

    // Battery-backed save RAM; empty when the board has none.
    virtual std::vector<uint8_t>& save_ram() = 0;

    // Lets time-dependent parts (flash erase) advance; `now_ms` is monotonic.
    virtual void tick(uint64_t now_ms) { (void)now_ms; }
};

}  // namespace sim

namespace sim {

// Reads and checks a ".nes" file (iNES 1.0 header). On failure returns false
// and puts a user-readable reason into `error`.
bool load_cart(const std::string& path, CartImage& out, std::string& error);

// Builds the board for an image: by `board_name` when it is not empty (see
// board_names()), else by the image's mapper number. Returns nullptr and sets
// `error` when no board fits.
struct BoardOptions {
    // How long a chip or sector erase of an emulated flash chip takes.
    unsigned erase_ms = 1000;
    // When set, an erase never completes (a fault switch of the simulator).
    bool erase_never_completes = false;
};

std::unique_ptr<Board> make_board(const CartImage& image, const std::string& board_name,
                                  const BoardOptions& options, std::string& error);

// Names accepted by make_board's `board_name`.
std::vector<std::string> board_names();

}  // namespace sim
