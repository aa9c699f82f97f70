// The list of emulated boards and the choice of one for an image.
#include <algorithm>

#include "board_registry.h"

namespace sim {

namespace {

std::vector<RegisteredBoard>& registry()
{
    static std::vector<RegisteredBoard> boards;
    return boards;
}

void add_board(RegisteredBoard board)
{
    auto& boards = registry();
    const auto at =
        std::lower_bound(boards.begin(), boards.end(), board.name,
                         [](const RegisteredBoard& b, const std::string& n) { return b.name < n; });
    boards.insert(at, std::move(board));
}

// The board an image gets when --board names none: the common board of its
// mapper number. Rewritable boards are only ever chosen by name.
const char* default_board_for(const CartImage& image)
{
    const auto is_default = [&](const RegisteredBoard& board) {
        const auto& numbers = board.default_for;
        return std::find(numbers.begin(), numbers.end(), image.mapper) != numbers.end();
    };
    for (const RegisteredBoard& board : registry())
        if (board.takes && is_default(board) && board.takes(image))
            return board.name.c_str();
    for (const RegisteredBoard& board : registry())
        if (!board.takes && is_default(board))
            return board.name.c_str();
    return nullptr;
}

const RegisteredBoard* find_board(const std::string& name)
{
    for (const RegisteredBoard& board : registry())
        if (name == board.name)
            return &board;
    return nullptr;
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

bool image_fits_flash(const RegisteredBoard& board, const CartImage& image, const BoardOptions& options,
                      std::string& error)
{
    const size_t prg = capacity(board.flash.prg, options.prg_flash_chip);
    const size_t chr = capacity(board.flash.chr, options.chr_flash_chip);
    if (image.prg.size() <= prg && image.chr.size() <= chr)
        return true;
    error = "board " + board.name + " holds " + std::to_string(prg) + " bytes of PRG and " +
            std::to_string(chr) + " of CHR; the image has " + std::to_string(image.prg.size()) + " and " +
            std::to_string(image.chr.size());
    return false;
}

bool image_is_usable(const RegisteredBoard& board, const CartImage& image, const BoardOptions& options,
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
bool image_within_reach(const RegisteredBoard& board, const CartImage& image, const BoardOptions& options,
                        std::string& error)
{
    const BoardReach& reach = board.reach;
    if (board.rewritable || !reach.stated() || options.beyond_reach ||
        (image.prg.size() <= reach.prg && image.chr.size() <= reach.chr))
        return true;
    const std::string chr =
        reach.chr == 0 ? "CHR RAM only, no CHR ROM" : size_text(reach.chr) + " of CHR ROM";
    error = "board " + board.name + " addresses at most " + size_text(reach.prg) +
            " of PRG ROM and " + chr + "; the image has " + size_text(image.prg.size()) + " of PRG and " +
            size_text(image.chr.size()) + " of CHR, part of which no bank would reach";
    return false;
}

}  // namespace

BoardReach board_reach(const std::string& board_name)
{
    const RegisteredBoard* board = find_board(board_name);
    if (board == nullptr || board->rewritable)
        return {};
    return board->reach;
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
    const RegisteredBoard* entry = find_board(name);
    if (entry == nullptr) {
        error = "unknown board \"" + board_name + "\"; known boards: " + joined_board_names();
        return nullptr;
    }
    if (!image_is_usable(*entry, image, options, error) || !image_within_reach(*entry, image, options, error))
        return nullptr;
    auto board = entry->make(image, options);
    board->power_on();
    return board;
}

std::vector<std::string> board_names()
{
    std::vector<std::string> names;
    for (const RegisteredBoard& board : registry())
        names.push_back(board.name);
    return names;
}

BoardRegistration::BoardRegistration(const char* name, BoardMaker make,
                                     std::initializer_list<int> default_for, BoardReach reach, BoardTakes takes)
{
    add_board(RegisteredBoard{name, make, default_for, reach, takes, false, {}});
}

BoardRegistration::BoardRegistration(const char* name, BoardMaker make, BoardFlash flash)
{
    add_board(RegisteredBoard{name, make, {}, {}, nullptr, true, flash});
}

std::vector<RegisteredBoard> registered_boards()
{
    return registry();
}

}  // namespace sim
