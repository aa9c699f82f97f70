#include "catalogue.h"

#include "cartridge_table.h"
#include "crc32.h"

#include <algorithm>

Catalogue::Catalogue(const CartridgeRecord* rows, int count)
    : rows_(rows, rows + count), fixedRowCount_(count)
{
    rebuildIndex();
}

const char* Catalogue::storeText(const std::string& text)
{
    userTexts_.push_back(text);
    return userTexts_.back().c_str();
}

void Catalogue::setUserRows(const std::vector<CartridgeRow>& rows)
{
    rows_.resize(static_cast<std::size_t>(fixedRowCount_));
    userTexts_.clear();
    for (const CartridgeRow& row : rows) {
        rows_.push_back(CartridgeRecord{storeText(row.englishTitle), storeText(row.year),
                                        storeText(row.publisher), storeText(row.localTitleGbk),
                                        storeText(row.board), row.mirroring, row.prgCrc, row.prgSize,
                                        row.chrCrc, row.chrSize, row.keyCrc, row.mapper, row.battery,
                                        row.romCrc, storeText(row.inesHeader)});
    }
    rebuildIndex();
}

// Sorting by key and then by row number keeps the rows of one key in
// catalogue order, so the first of each run is the row a scan from the top
// would find.
void Catalogue::rebuildIndex()
{
    std::vector<std::pair<std::uint32_t, std::int32_t>> keyRows;
    keyRows.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        keyRows.emplace_back(rows_[i].keyCrc, static_cast<std::int32_t>(i));
    std::sort(keyRows.begin(), keyRows.end());
    index_.clear();
    for (const auto& [key, rowIndex] : keyRows) {
        if (!index_.empty() && index_.back().key == key)
            ++index_.back().rowCount;
        else
            index_.push_back(KeyEntry{key, rowIndex, 1});
    }
}

const Catalogue::KeyEntry* Catalogue::entryFor(std::uint32_t key) const
{
    const auto it = std::lower_bound(index_.begin(), index_.end(), key,
                                     [](const KeyEntry& entry, std::uint32_t k) { return entry.key < k; });
    return (it != index_.end() && it->key == key) ? &*it : nullptr;
}

int Catalogue::find(std::uint32_t key, CartridgeRecord& record) const
{
    const KeyEntry* entry = entryFor(key);
    if (entry == nullptr)
        return -1;
    record = rows_[static_cast<std::size_t>(entry->firstRow)];
    return record.mapper;
}

int Catalogue::findBlock(const std::uint8_t* block, CartridgeRecord& record) const
{
    if (block == nullptr)
        return -1;
    return find(crc32(block, cartridgeBlockSize), record);
}

int Catalogue::countKeyMatches(std::uint32_t key) const
{
    const KeyEntry* entry = entryFor(key);
    return entry == nullptr ? 0 : entry->rowCount;
}

std::vector<CartridgeRecord> Catalogue::rowsWithKey(std::uint32_t key) const
{
    std::vector<CartridgeRecord> rows;
    if (entryFor(key) == nullptr)
        return rows;
    for (const CartridgeRecord& row : rows_)
        if (row.keyCrc == key)
            rows.push_back(row);
    return rows;
}

const CartridgeRecord* Catalogue::findWholeRom(std::uint32_t romCrc, std::int32_t prgSize,
                                               std::int32_t chrSize) const
{
    for (const CartridgeRecord& row : rows_)
        if (row.romCrc == romCrc && row.prgSize == prgSize && row.chrSize == chrSize)
            return &row;
    return nullptr;
}

Catalogue& processCatalogue()
{
    static Catalogue catalogue(cartridgeTable, cartridgeTableSize);
    return catalogue;
}

int findCartridge(const std::uint8_t* block, CartridgeRecord& record)
{
    return processCatalogue().findBlock(block, record);
}
