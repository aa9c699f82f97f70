// One emulated cartridge board: what the device's CPU and PPU buses see of it.
//
// Every board lives in its own file under sim/boards/ and implements this
// interface only. The device model never asks which board it talks to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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
    // Header byte 6 as the file has it: boards that take more of their
    // wiring from it than `mirroring` says read it here (UNROM 512 tells
    // one-screen from four-screen nametables by bit 0 beside bit 3).
    uint8_t flags6 = 0;
    // The NES 2.0 submapper (header byte 8, bits 4-7); 0 in an iNES 1.0
    // header, which has none.
    int submapper = 0;
    // Bytes of the file after the image its header declares (a title, a
    // padding some dumps carry); not part of the cartridge.
    size_t ignored_bytes = 0;
};

class FlashBoard;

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
    // Call it before every access: an erase started by a write runs from the
    // last time ticked, and reads show its progress as of that time.
    virtual void tick(uint64_t now_ms) { (void)now_ms; }

    // The rewritable boards' flash commands; nullptr on ROM boards.
    virtual FlashBoard* flash() { return nullptr; }
};

// What the device's flash commands do on a rewritable board (PRG and CHR
// flash chips, 5 V JEDEC command set).
//
// - configure_flash: `prg_first`/`prg_second` are the CPU bus addresses of
//   the PRG flash's first (data 0xAA) and second (data 0x55) unlock cycles;
//   `chr_first`/`chr_second` the PPU bus addresses of the CHR flash's. Until
//   it is called they are $D555/$AAAA and $1555/$0AAA. The chips decode
//   command addresses on A14-A0 (0x5555/0x2AAA; 0x555/0x2AA do not unlock
//   them) and see the address the board's banking makes of the bus address,
//   so a script selects banks that put 0x5555/0x2AAA under these addresses.
// - program_prg(addr, byte): the chip's byte-program cycle on the CPU bus:
//   AA at prg_first, 55 at prg_second, A0 at prg_first, then byte at addr,
//   each as cpu_write(..., flash_we = true). The bytes are plain: the device
//   model deciphers them before calling.
// - program_chr(addr, byte): the same four cycles as ppu_write at chr_first,
//   chr_second, chr_first, addr.
// - cpu_write with flash_we = false never reaches the PRG flash; with
//   flash_we = true it reaches the flash and, like any CPU write, the
//   board's registers at the same address (they latch after the flash has
//   taken the cycle through the old mapping). ppu_write to $0000-$1FFF always
//   reaches the CHR flash: its /WE is the PPU /WR line.
// - A program only clears bits (1 -> 0); only an erase sets them back.
// - Bank latch mode, for boards whose chip sees a bank latch on the address
//   lines that its unlock cycles need (UNROM 512 and the rewritable UxROM:
//   chip A14 is bank bit 0 under $8000-$BFFF, so no one bank puts both
//   5555 and 2AAA there). A `chr_first` of $8000-$FFFF, never a PPU
//   address, names the latch's CPU address; `chr_second` holds its value for
//   the cycles at `prg_first` (low byte) and at `prg_second` (high byte).
//   program_prg then writes the latch before each of its four cycles, with
//   plain CPU writes: the first value, the second, the first again, and
//   before the data cycle the value the host last wrote to that address
//   with cpu_write (the bank the script selected). The CHR flash keeps the
//   default unlock addresses in this mode.
class FlashBoard {
public:
    virtual ~FlashBoard() = default;
    virtual void configure_flash(uint16_t prg_first, uint16_t prg_second, uint16_t chr_first,
                                 uint16_t chr_second) = 0;
    virtual void program_prg(uint16_t addr, uint8_t value) = 0;
    virtual void program_chr(uint16_t addr, uint8_t value) = 0;
    // What the chips hold now, whole: the final counters sum it up, so that
    // a test can tell a finished flash from one that only said so, even
    // after the device vanished.
    virtual const std::vector<uint8_t>& prg_flash_cells() const = 0;
    virtual const std::vector<uint8_t>& chr_flash_cells() const = 0;
};

}  // namespace sim

namespace sim {

// Reads and checks a ".nes" file (iNES 1.0 header). On failure returns false
// and puts a user-readable reason into `error`.
bool load_cart(const std::string& path, CartImage& out, std::string& error);

// Builds the board for an image: by `board_name` when it is not empty (see
// board_names()), else by the image's mapper number. Returns nullptr and sets
// `error` when no board fits.
// A flash chip as the rewritable boards carry it: the JEDEC codes it answers
// in its product-id mode, its size, and its erase sector. A chip without
// `answers_id` ignores the product-id command and keeps showing its array.
struct FlashChipModel {
    uint8_t maker_id = 0;
    uint8_t device_id = 0;
    uint32_t bytes = 0;
    uint32_t sector_bytes = 0x1000;
    bool answers_id = true;
};

// The chip behind `--prg-flash`/`--chr-flash`: a part name (39SF010A,
// 39SF020A, 39SF040, 29F010, 29F040), KIB for a chip of that size that does
// not identify itself, or KIB:MM:DD for one that answers maker MM and device
// DD (hex). False with a reason in `error` for anything else.
bool parse_flash_chip(const std::string& text, FlashChipModel& out, std::string& error);

struct BoardOptions {
    // How long a chip or sector erase of an emulated flash chip takes.
    unsigned erase_ms = 1000;
    // When set, an erase never completes (a fault switch of the simulator).
    bool erase_never_completes = false;
    // Whether the firmware carries out the bank latch mode of configure_flash;
    // without it the four values are unlock addresses whatever they are.
    bool bank_latch_mode = true;
    // Offsets in the PRG and CHR flash chips whose cells keep their value
    // whatever is programmed (a fault switch of the simulator).
    std::vector<uint32_t> stuck_prg_flash;
    std::vector<uint32_t> stuck_chr_flash;
    // The rewritable boards' chips when not the board's own (a switch of the
    // simulator, to rehearse smaller, larger and unknown parts).
    std::optional<FlashChipModel> prg_flash_chip;
    std::optional<FlashChipModel> chr_flash_chip;
    // Takes an image larger than the board's reach (see BoardReach). Never
    // set by the simulator: the board tests use it to show which address
    // lines a board leaves undriven, where the excess of an image wraps.
    bool beyond_reach = false;
};

std::unique_ptr<Board> make_board(const CartImage& image, const std::string& board_name,
                                  const BoardOptions& options, std::string& error);

// Names accepted by make_board's `board_name`.
std::vector<std::string> board_names();

constexpr size_t kKiB = 1024;

// How much PRG and CHR ROM a board's bank registers address, in bytes. A
// real board cannot hold a larger image, and a simulated one would leave its
// excess out of every bank, so that a dump "succeeded" with the wrong bytes:
// make_board refuses such an image with the reason. A CHR reach of 0 is a
// board with CHR RAM only, which refuses any CHR ROM. prg == 0: not stated.
struct BoardReach {
    size_t prg = 0;
    size_t chr = 0;
    bool stated() const { return prg != 0; }
};

// The reach of a board by name; not stated() for an unknown name, and for
// the rewritable boards, whose limit is their flash chips.
BoardReach board_reach(const std::string& board_name);

}  // namespace sim
