// The list of emulated boards and the choice of one for an image.
#include <algorithm>
#include <array>

#include "board_makers.h"
#include "board_registry.h"

namespace sim {

namespace {

std::vector<RegisteredBoard>& registry()
{
    static std::vector<RegisteredBoard> boards;
    return boards;
}

struct BoardEntry {
    const char* name;
    BoardMaker make;
    // ROM boards take images up to what their bank registers reach.
    BoardReach reach;
    // Rewritable boards take images up to their flash sizes, or none at all
    // (erased flash).
    bool rewritable = false;
    size_t prg_capacity = 0;
    size_t chr_capacity = 0;
};

// The boards of the first releases, in the order board_names() reports them;
// self-registered boards follow in name order.
const std::array<BoardEntry, 16> kBoards{{
    {"nrom", &make_nrom, {32 * kKiB, 8 * kKiB}},
    {"sxrom", &make_sxrom, {256 * kKiB, 128 * kKiB}},
    {"surom", &make_surom, {512 * kKiB, 128 * kKiB}},
    {"sxrom32k", &make_sxrom32k, {512 * kKiB, 128 * kKiB}},
    {"sxrom-mmc1a", &make_sxrom_mmc1a, {256 * kKiB, 128 * kKiB}},
    {"uxrom", &make_uxrom, {4096 * kKiB, 8 * kKiB}},
    {"cnrom", &make_cnrom, {32 * kKiB, 2048 * kKiB}},
    {"txrom", &make_txrom, {2048 * kKiB, 256 * kKiB}},
    {"axrom", &make_axrom, {512 * kKiB, 8 * kKiB}},
    {"colordreams", &make_colordreams, {128 * kKiB, 128 * kKiB}},
    {"gxrom", &make_gxrom, {128 * kKiB, 32 * kKiB}},
    {"flash-nrom", &make_flash_nrom, {}, true, 0x8000, 0x2000},
    {"flash-txrom", &make_flash_txrom, {}, true, 0x80000, 0x40000},
    {"flash-unrom512", &make_flash_unrom512, {}, true, 0x80000, 0},
    {"flash-uxrom", &make_flash_uxrom, {}, true, 0x80000, 0},
    {"flash-sxrom", &make_flash_sxrom, {}, true, 0x80000, 0},
}};

// The board an image gets when --board names none: the common board of its
// mapper number. Rewritable boards are only ever chosen by name.
const char* default_board_for(const CartImage& image)
{
    switch (image.mapper) {
    case 0:
        return "nrom";
    case 1:
        if (image.submapper == 5)
            return "serom";
        return image.prg.size() > 0x40000 ? "surom" : "sxrom";
    case 2:
        return "uxrom";
    case 3:
        return "cnrom";
    case 4:
        return "txrom";
    case 7:
        return "axrom";
    case 11:
        return "colordreams";
    case 66:
        return "gxrom";
    case 155:
        return "sxrom-mmc1a";
    default:
        break;
    }
    for (const RegisteredBoard& board : registry()) {
        const auto& numbers = board.default_for;
        if (std::find(numbers.begin(), numbers.end(), image.mapper) != numbers.end())
            return board.name.c_str();
    }
    return nullptr;
}

// The entry for a board name, from the fixed table or the registered boards.
bool find_board(const std::string& name, BoardEntry& out)
{
    for (const auto& entry : kBoards) {
        if (name == entry.name) {
            out = entry;
            return true;
        }
    }
    for (const RegisteredBoard& board : registry()) {
        if (name == board.name) {
            out = BoardEntry{board.name.c_str(), board.make, board.reach};
            return true;
        }
    }
    return false;
}

std::string joined_board_names()
{
    std::string text;
    for (const std::string& name : board_names())
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// What the board addresses, or less when a smaller chip was asked for.
size_t capacity(size_t board_capacity, const std::optional<FlashChipModel>& chip)
{
    return chip ? std::min<size_t>(board_capacity, chip->bytes) : board_capacity;
}

bool image_fits_flash(const BoardEntry& board, const CartImage& image, const BoardOptions& options,
                      std::string& error)
{
    const size_t prg = capacity(board.prg_capacity, options.prg_flash_chip);
    const size_t chr = capacity(board.chr_capacity, options.chr_flash_chip);
    if (image.prg.size() <= prg && image.chr.size() <= chr)
        return true;
    error = std::string("board ") + board.name + " holds " + std::to_string(prg) + " bytes of PRG and " +
            std::to_string(chr) + " of CHR; the image has " + std::to_string(image.prg.size()) + " and " +
            std::to_string(image.chr.size());
    return false;
}

bool image_is_usable(const BoardEntry& board, const CartImage& image, const BoardOptions& options,
                     std::string& error)
{
    if (board.rewritable && image.prg.empty() && image.chr.empty())
        return true;
    if (board.rewritable && !image_fits_flash(board, image, options, error))
        return false;
    if (image.prg.empty() || image.prg.size() % 0x2000 != 0) {
        error = "the image's PRG ROM must be a non-zero multiple of 8 KiB";
        return false;
    }
    if (image.chr.size() % 0x400 != 0) {
        error = "the image's CHR ROM must be a multiple of 1 KiB";
        return false;
    }
    return true;
}

std::string size_text(size_t bytes)
{
    return bytes % kKiB == 0 ? std::to_string(bytes / kKiB) + " KiB" : std::to_string(bytes) + " bytes";
}

// Parts of a larger image would be in no bank at all: a real board cannot
// hold it, and a dump of it must not pass for a right one.
bool image_within_reach(const BoardEntry& board, const CartImage& image, const BoardOptions& options,
                        std::string& error)
{
    const BoardReach& reach = board.reach;
    if (board.rewritable || !reach.stated() || options.beyond_reach ||
        (image.prg.size() <= reach.prg && image.chr.size() <= reach.chr))
        return true;
    const std::string chr =
        reach.chr == 0 ? "CHR RAM only, no CHR ROM" : size_text(reach.chr) + " of CHR ROM";
    error = std::string("board ") + board.name + " addresses at most " + size_text(reach.prg) +
            " of PRG ROM and " + chr + "; the image has " + size_text(image.prg.size()) + " of PRG and " +
            size_text(image.chr.size()) + " of CHR, part of which no bank would reach";
    return false;
}

}  // namespace

BoardReach board_reach(const std::string& board_name)
{
    BoardEntry entry{};
    if (!find_board(board_name, entry) || entry.rewritable)
        return {};
    return entry.reach;
}

std::unique_ptr<Board> make_board(const CartImage& image, const std::string& board_name,
                                  const BoardOptions& options, std::string& error)
{
    const char* name = board_name.empty() ? default_board_for(image) : board_name.c_str();
    if (name == nullptr) {
        error = "no emulated board for mapper " + std::to_string(image.mapper) + "; name one with --board (" +
                joined_board_names() + ")";
        return nullptr;
    }
    BoardEntry entry{};
    if (!find_board(name, entry)) {
        error = "unknown board \"" + board_name + "\"; known boards: " + joined_board_names();
        return nullptr;
    }
    if (!image_is_usable(entry, image, options, error) || !image_within_reach(entry, image, options, error))
        return nullptr;
    auto board = entry.make(image, options);
    board->power_on();
    return board;
}

std::vector<std::string> board_names()
{
    std::vector<std::string> names;
    for (const auto& entry : kBoards)
        names.emplace_back(entry.name);
    for (const RegisteredBoard& board : registered_boards())
        names.push_back(board.name);
    return names;
}

BoardRegistration::BoardRegistration(const char* name, BoardMaker make,
                                     std::initializer_list<int> default_for, BoardReach reach)
{
    auto& boards = registry();
    const auto at =
        std::lower_bound(boards.begin(), boards.end(), std::string(name),
                         [](const RegisteredBoard& b, const std::string& n) { return b.name < n; });
    boards.insert(at, RegisteredBoard{name, make, default_for, reach});
}

std::vector<RegisteredBoard> registered_boards()
{
    return registry();
}

}  // namespace sim
