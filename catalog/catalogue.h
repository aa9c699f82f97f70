// The rows the lookup searches: the built-in table first, then the rows of the
// user's catalogue file. Keys repeat, and the first row of a key in this
// order is the one a lookup returns, so a user row never hides a built-in one.
#pragma once

#include "cartridge_record.h"
#include "cartridge_tsv.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// What a cartridge shows at CPU addresses 0xE000 to 0xFFFF.
constexpr int cartridgeBlockSize = 8192;

class Catalogue {
public:
    Catalogue() = default;
    // The rows are copied; their texts must outlive the catalogue.
    Catalogue(const CartridgeRecord* rows, int count);

    // Row texts point into the catalogue's own storage, which a copy would
    // not carry along.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;

    // Replaces the rows set by an earlier call; the rows given at
    // construction stay first.
    void setUserRows(const std::vector<CartridgeRow>& rows);

    int size() const { return static_cast<int>(rows_.size()); }
    int userRowCount() const { return size() - fixedRowCount_; }
    const CartridgeRecord& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

    // On a hit copies the first row with this key into record and returns its
    // mapper; on a miss returns -1 and leaves record as it was.
    int find(std::uint32_t key, CartridgeRecord& record) const;
    // The same for the key of a cartridgeBlockSize-byte block.
    int findBlock(const std::uint8_t* block, CartridgeRecord& record) const;
    // How many rows carry this key, the one find returns included.
    int countKeyMatches(std::uint32_t key) const;
    // Every row with this key, in catalogue order (the one find returns first).
    std::vector<CartridgeRecord> rowsWithKey(std::uint32_t key) const;
    // The first row, in catalogue order, of a whole ROM (PRG and CHR without
    // the header) with this CRC-32 and these sizes; null when none is. Runs
    // once after a dump, so a scan will do.
    const CartridgeRecord* findWholeRom(std::uint32_t romCrc, std::int32_t prgSize,
                                        std::int32_t chrSize) const;

private:
    struct KeyEntry {
        std::uint32_t key;
        std::int32_t firstRow;
        std::int32_t rowCount;
    };

    const KeyEntry* entryFor(std::uint32_t key) const;
    const char* storeText(const std::string& text);
    void rebuildIndex();

    std::vector<CartridgeRecord> rows_;
    int fixedRowCount_ = 0;
    std::deque<std::string> userTexts_;  // a deque never moves its elements
    std::vector<KeyEntry> index_;        // sorted by key, one entry per key
};

// The catalogue of this process: the built-in table, plus the user rows that
// loadUserCatalogue adds at start. Set user rows before any lookup runs on
// another thread; lookups themselves only read.
Catalogue& processCatalogue();

// Looks up the block (cartridgeBlockSize bytes) in the process catalogue:
// the row's mapper on a hit, -1 on a miss with record untouched. Allocates
// nothing and keeps no state between calls.
int findCartridge(const std::uint8_t* block, CartridgeRecord& record);
