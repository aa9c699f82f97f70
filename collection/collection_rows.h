// The rows of a catalogue built from a user's collection: one per image,
// titled from DAT files where one knows the image, then put in a stable
// order, rid of duplicates, and checked for keys that several rows share
// (a lookup returns only the first row of a key).
#pragma once

#include "catalog/cartridge_tsv.h"
#include "collection_walk.h"

#include <cstdint>
#include <string>
#include <vector>

class Catalogue;
class DatTitles;

struct CollectionRow {
    CartridgeRow row;
    std::string where;  // the image it was made from, for messages
    bool titledFromDat = false;
};

// The row for one image: sizes, checksums, key, mapper and mirroring from the
// image; title, year, publisher and board from the first DAT game that
// matches, otherwise the file name as the title and the header's board.
// False, with a reason, for an image whose row would not read back (which no
// image that parseInesHeader accepted should give).
bool makeCollectionRow(const FoundImage& image, const DatTitles* dats, CollectionRow& out,
                       std::string& reason);

// Where a row that shares its key comes from, in lookup order.
enum class RowOrigin { BuiltIn, Existing, New };

struct SharedKey {
    struct Holder {
        std::string title;
        RowOrigin origin;
    };
    std::uint32_t key = 0;
    std::vector<Holder> rows;  // in lookup order: the first is what a lookup returns
};

struct CollectionCatalogue {
    std::vector<CollectionRow> rows;    // the new rows, in their stable order
    int duplicates = 0;                 // images whose row another image already gave
    int alreadyPresent = 0;             // rows the existing catalogue holds already
    std::vector<SharedKey> sharedKeys;  // keys of new rows that more than one row holds, by key
};

// Puts the rows in a stable order, whatever order the images came in: by
// title (letter case aside, then byte for byte), then by checksums and
// source. A row is left out when an earlier one, or one of `existing`, is
// the same cartridge: the same key and the same PRG and CHR checksums and
// sizes. Shared keys are looked for in lookup order: the built-in rows of
// `catalogue`, then `existing`, then the new rows.
CollectionCatalogue finishCollectionCatalogue(std::vector<CollectionRow> rows,
                                              const std::vector<CartridgeRow>& existing,
                                              const Catalogue& catalogue);
