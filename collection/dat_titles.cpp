#include "dat_titles.h"

#include "catalog/crc32.h"
#include "checks/dat_file.h"

#include <QCryptographicHash>
#include <QVector>

#include <algorithm>
#include <climits>

namespace {

// The longest texts the catalogue's fields hold.
constexpr std::size_t maxTitleBytes = 81;
constexpr std::size_t maxPublisherBytes = 28;
constexpr std::size_t maxBoardBytes = 15;

// Four characters, digits or "?", and at most one more "?"; DATs that mark
// unknown digits with "x" mean the same.
std::string fittedYear(const QString& text)
{
    std::string year = text.toStdString();
    for (char& c : year)
        if (c == 'x' || c == 'X')
            c = '?';
    bool good = year.size() == 4 || (year.size() == 5 && year[4] == '?');
    for (std::size_t i = 0; good && i < 4; ++i)
        good = (year[i] >= '0' && year[i] <= '9') || year[i] == '?';
    return good ? year : std::string();
}

// The catalogue's boards are lower-case identifiers; a DAT writes board
// names as the boards print them.
std::string fittedBoard(const QString& text)
{
    std::string board;
    for (const char c : text.toStdString()) {
        if (c >= 'A' && c <= 'Z')
            board += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            board += c;
        else if ((c == '-' || c == ' ' || c == '.' || c == '/') && !board.empty() && board.back() != '_')
            board += '_';
    }
    if (board.size() > maxBoardBytes)
        board.resize(maxBoardBytes);
    while (!board.empty() && board.back() == '_')
        board.pop_back();
    return board;
}

DatTitle titleOf(const DatGame& game)
{
    DatTitle title;
    title.title = fitCatalogueText(game.description.toStdString(), maxTitleBytes);
    if (title.title.empty())
        title.title = fitCatalogueText(game.name.toStdString(), maxTitleBytes);
    title.year = fittedYear(game.year);
    title.publisher = fitCatalogueText(game.publisher.toStdString(), maxPublisherBytes);
    title.board = fittedBoard(game.board);
    return title;
}

}  // namespace

// One part of an image that a DAT entry may hold. Its SHA-1 is computed
// only when an entry with the same size and CRC-32 asks for it, and once.
struct DatTitles::Part {
    const std::uint8_t* data;
    std::int64_t size;
    std::uint32_t crc;
    QByteArray sha1 = {};

    const QByteArray& sha1Value()
    {
        if (sha1.isEmpty())
            sha1 = QCryptographicHash::hash(
                QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)),
                QCryptographicHash::Sha1);
        return sha1;
    }
};

bool DatTitles::add(const QString& path, QString& error)
{
    QVector<DatGame> games;
    if (!readDatFile(path, games, error))
        return false;
    for (const DatGame& game : games) {
        if (game.roms.isEmpty())
            continue;
        const int index = static_cast<int>(games_.size());
        games_.push_back(titleOf(game));
        for (const DatRom& rom : game.roms) {
            entries_.emplace(rom.crc, Entry{rom.size, index, QByteArray::fromHex(rom.sha1)});
            sizes_.insert(rom.size);
        }
    }
    return true;
}

void DatTitles::matchingGames(Part& part, std::vector<int>& games) const
{
    if (part.size <= 0 || sizes_.count(part.size) == 0)
        return;
    const auto range = entries_.equal_range(part.crc);
    for (auto it = range.first; it != range.second; ++it) {
        const Entry& entry = it->second;
        if (entry.size == part.size && (entry.sha1.isEmpty() || entry.sha1 == part.sha1Value()))
            games.push_back(entry.game);
    }
}

const DatTitle* DatTitles::find(const std::uint8_t* image, const InesLayout& layout,
                                const KnownCrcs& known) const
{
    if (games_.empty())
        return nullptr;
    // The checksums of the whole follow from those of the parts, so that no
    // further pass over the image is made.
    const std::int64_t beforePrg = std::int64_t(inesHeaderSize) + layout.trainerSize;
    const std::uint8_t* prg = image + beforePrg;
    const std::uint32_t romCrc = combineCrc32(known.prg, known.chr, layout.chrSize);
    Part rom{prg, layout.prgSize + layout.chrSize, romCrc};
    Part file{image, layout.imageSize(), combineCrc32(crc32(image, beforePrg), romCrc, rom.size)};
    Part prgPart{prg, layout.prgSize, known.prg};
    Part chrPart{prg + layout.prgSize, layout.chrSize, known.chr};

    std::vector<int> whole;
    matchingGames(rom, whole);
    matchingGames(file, whole);
    int best = whole.empty() ? INT_MAX : *std::min_element(whole.begin(), whole.end());
    // Some sets keep PRG and CHR as two entries of one game.
    std::vector<int> prgGames;
    std::vector<int> chrGames;
    matchingGames(prgPart, prgGames);
    if (!prgGames.empty())
        matchingGames(chrPart, chrGames);
    for (const int game : prgGames)
        if (game < best && std::find(chrGames.begin(), chrGames.end(), game) != chrGames.end())
            best = game;
    return best == INT_MAX ? nullptr : &games_[static_cast<std::size_t>(best)];
}
