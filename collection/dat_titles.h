// Titles for catalogue rows from DAT files (Logiqx XML, as ROM set projects
// publish them): the game whose entries hold an image's PRG and CHR gives the
// row its title and, where the DAT has them, its year, publisher and board.
// The games are indexed by CRC-32, so that looking up thousands of images
// costs one hash lookup each, not a walk through the DAT.
#pragma once

#include "catalog/ines_row.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// What a DAT says of a game, fitted to the catalogue's fields. A field the
// DAT says nothing of, or nothing the catalogue can hold, is empty.
struct DatTitle {
    std::string title;      // the game's description, else its name
    std::string year;       // "1988", "198?"; "19xx" is read as "19??"
    std::string publisher;  // cut to the catalogue's 28 bytes
    std::string board;      // lower case, with "_" for other separators ("NES-TLROM": "nes_tlrom")
};

// CRC-32s the caller has computed already, so that no pass over the image is
// made twice.
struct KnownCrcs {
    std::uint32_t prg = 0;
    std::uint32_t chr = 0;
};

class DatTitles {
public:
    // Reads the DAT at path and adds its games after those added before.
    // False, with the error of readDatFile, when it cannot be read.
    bool add(const QString& path, QString& error);

    int gameCount() const { return static_cast<int>(games_.size()); }

    // The first game, in the order the DATs were added and the games stand
    // in them, that matches the image (accepted by parseInesHeader): an
    // entry that is its PRG and CHR, or the whole headered file, or two
    // entries that are its PRG and its CHR. An entry with a SHA-1 must match
    // that too. Null when none does.
    const DatTitle* find(const std::uint8_t* image, const InesLayout& layout, const KnownCrcs& known) const;

private:
    struct Entry {
        std::int64_t size;
        int game;
        QByteArray sha1;  // 20 bytes, or empty when the DAT gives none
    };
    struct Part;

    void matchingGames(Part& part, std::vector<int>& games) const;

    std::unordered_multimap<std::uint32_t, Entry> entries_;  // by CRC-32
    std::unordered_set<std::int64_t> sizes_;                 // a part of another size needs no checksum
    std::vector<DatTitle> games_;
};
