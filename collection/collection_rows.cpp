#include "collection_rows.h"

#include "catalog/catalogue.h"
#include "dat_titles.h"
#include "catalog/mapper_boards.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

void applyDatTitle(const DatTitle& title, CartridgeRow& row)
{
    if (!title.title.empty())
        row.englishTitle = title.title;
    if (!title.year.empty())
        row.year = title.year;
    if (!title.publisher.empty())
        row.publisher = title.publisher;
    if (!title.board.empty())
        row.board = title.board;
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letter case aside first, so that "super Game" does not sort after "Zelda";
// then byte for byte, so that the order is total.
int compareTitles(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(lowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

using Identity = std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::uint32_t, std::int32_t>;

Identity identityOf(const CartridgeRow& row)
{
    return {row.keyCrc, row.prgCrc, row.prgSize, row.chrCrc, row.chrSize};
}

bool stableLess(const CollectionRow& a, const CollectionRow& b)
{
    const int titles = compareTitles(a.row.englishTitle, b.row.englishTitle);
    if (titles != 0)
        return titles < 0;
    const auto rest = [](const CollectionRow& r) {
        return std::tie(r.row.keyCrc, r.row.prgCrc, r.row.prgSize, r.row.chrCrc, r.row.chrSize, r.row.mapper,
                        r.where);
    };
    return rest(a) < rest(b);
}

std::vector<SharedKey> sharedKeys(const std::vector<CollectionRow>& rows,
                                  const std::vector<CartridgeRow>& existing, const Catalogue& catalogue)
{
    std::map<std::uint32_t, SharedKey> byKey;
    for (const CollectionRow& row : rows)
        byKey[row.row.keyCrc].key = row.row.keyCrc;
    const auto add = [&](std::uint32_t key, const std::string& title, RowOrigin origin) {
        const auto found = byKey.find(key);
        if (found != byKey.end())
            found->second.rows.push_back({title, origin});
    };
    const int builtIn = catalogue.size() - catalogue.userRowCount();
    for (int i = 0; i < builtIn; ++i)
        add(catalogue.row(i).keyCrc, catalogue.row(i).englishTitle, RowOrigin::BuiltIn);
    for (const CartridgeRow& row : existing)
        add(row.keyCrc, row.englishTitle, RowOrigin::Existing);
    for (const CollectionRow& row : rows)
        add(row.row.keyCrc, row.row.englishTitle, RowOrigin::New);
    std::vector<SharedKey> shared;
    for (auto& entry : byKey)
        if (entry.second.rows.size() > 1)
            shared.push_back(std::move(entry.second));
    return shared;
}

}  // namespace

bool makeCollectionRow(const FoundImage& image, const DatTitles* dats, CollectionRow& out,
                       std::string& reason)
{
    CollectionRow made;
    made.where = image.where;
    made.row = catalogueRowFromImage(image.bytes, image.layout, catalogueTitleFromPath(image.name));
    made.row.board = boardForMapper(made.row.mapper);
    const DatTitle* title =
        dats != nullptr ? dats->find(image.bytes, image.layout, {made.row.prgCrc, made.row.chrCrc}) : nullptr;
    if (title != nullptr) {
        applyDatTitle(*title, made.row);
        made.titledFromDat = true;
    }
    // What is written must be what the program reads back at start.
    CartridgeRow readBack;
    if (!parseCartridgeRow(formatCartridgeRow(made.row), readBack, reason))
        return false;
    out = std::move(made);
    return true;
}

CollectionCatalogue finishCollectionCatalogue(std::vector<CollectionRow> rows,
                                              const std::vector<CartridgeRow>& existing,
                                              const Catalogue& catalogue)
{
    std::sort(rows.begin(), rows.end(), stableLess);
    std::set<Identity> present;
    for (const CartridgeRow& row : existing)
        present.insert(identityOf(row));
    CollectionCatalogue result;
    std::set<Identity> added;
    for (CollectionRow& row : rows) {
        const Identity identity = identityOf(row.row);
        if (present.count(identity) != 0)
            ++result.alreadyPresent;
        else if (!added.insert(identity).second)
            ++result.duplicates;
        else
            result.rows.push_back(std::move(row));
    }
    result.sharedKeys = sharedKeys(result.rows, existing, catalogue);
    return result;
}
