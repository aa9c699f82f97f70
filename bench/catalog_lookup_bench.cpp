// Cartridge lookup over a catalogue of 100 000 rows: the indexed lookup
// against a plain scan in table order, measured side by side in one run.
// Both include the CRC-32 of the 8 KiB block, as a real lookup does. Then the
// built-in table as it ships: what it costs at start (the table is constant
// data; the process catalogue copies its rows and builds the key index once),
// beside the six rows it held before, and a lookup in it.
#include "catalog/cartridge_table.h"
#include "catalog/catalogue.h"
#include "catalog/crc32.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int rowCount = 100000;
constexpr int probeCount = 200;
constexpr int rounds = 5;

using Block = std::vector<std::uint8_t>;

Block randomBlock(std::mt19937& random)
{
    Block block(cartridgeBlockSize);
    for (std::uint8_t& byte : block)
        byte = static_cast<std::uint8_t>(random());
    return block;
}

// Random keys, one in five repeating an earlier one as real tables do, and
// half of the probes planted as keys at random rows; the other half miss,
// which is the scan's worst case.
std::vector<CartridgeRecord> makeRows(std::mt19937& random, const std::vector<Block>& probes)
{
    std::vector<CartridgeRecord> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        const std::uint32_t key =
            (i > 0 && random() % 5 == 0) ? rows[random() % rows.size()].keyCrc : random();
        rows.push_back(CartridgeRecord{"Benchmark row", "19??", ">", "", "nrom", 0, 0, 32768, 0, 8192, key,
                                       static_cast<std::int32_t>(random() % 256), 0, 0, ""});
    }
    for (int p = 0; p < probeCount; p += 2)
        rows[random() % rows.size()].keyCrc =
            crc32(probes[static_cast<std::size_t>(p)].data(), cartridgeBlockSize);
    return rows;
}

int scanLookup(const std::vector<CartridgeRecord>& rows, const std::uint8_t* block, CartridgeRecord& record)
{
    const std::uint32_t key = crc32(block, cartridgeBlockSize);
    for (const CartridgeRecord& row : rows) {
        if (row.keyCrc == key) {
            record = row;
            return row.mapper;
        }
    }
    return -1;
}

int scanKey(const std::vector<CartridgeRecord>& rows, std::uint32_t key)
{
    for (const CartridgeRecord& row : rows) {
        if (row.keyCrc == key)
            return row.mapper;
    }
    return -1;
}

template <typename Probe, typename Lookup>
double microsecondsPerLookup(const std::vector<Probe>& probes, Lookup lookup, long& checksum)
{
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (const Probe& probe : probes) {
            CartridgeRecord record{};
            checksum += lookup(probe, record);
        }
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (rounds * probes.size());
}

// Milliseconds to build the catalogue of the first `rows` built-in rows, the
// best of several rounds (the first also pages the table in).
double buildMilliseconds(int rows)
{
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const Catalogue catalogue(cartridgeTable, rows);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        volatile int sink = catalogue.size();  // keeps the build from being left out
        (void)sink;
        best = std::min(best, elapsed.count());
    }
    return best;
}

// The built-in table: its start-up cost beside that of the six hand-kept rows
// alone, and lookups in it by a listed key and by a block (CRC-32 included).
int builtInTable(const std::vector<Block>& probes)
{
    const int handKept = 6;
    const double small = buildMilliseconds(handKept);
    const double full = buildMilliseconds(cartridgeTableSize);
    const Catalogue catalogue(cartridgeTable, cartridgeTableSize);
    long sum = 0;
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < cartridgeTableSize; i += cartridgeTableSize / probeCount + 1)
        keys.push_back(cartridgeTable[i].keyCrc);
    const double byKey = microsecondsPerLookup(
        keys, [&](std::uint32_t key, CartridgeRecord& r) { return catalogue.find(key, r); }, sum);
    const double byBlock = microsecondsPerLookup(
        probes, [&](const Block& b, CartridgeRecord& r) { return catalogue.findBlock(b.data(), r); }, sum);
    std::printf("built-in table: %d rows (%zu bytes of records)\n", cartridgeTableSize,
                sizeof(CartridgeRecord) * std::size_t(cartridgeTableSize));
    std::printf("  start-up, %d rows       %10.3f ms\n", handKept, small);
    std::printf("  start-up, %d rows    %10.3f ms\n", cartridgeTableSize, full);
    std::printf("  %d rows / %d rows    %10.1f x\n", cartridgeTableSize, handKept, full / small);
    std::printf("  lookup of a listed key %10.3f us\n", byKey);
    std::printf("  lookup of a block      %10.3f us (CRC-32 of 8 KiB included)\n", byBlock);
    std::printf("  lookup under 1 ms: %s\n", byBlock < 1000.0 ? "yes" : "NO");
    volatile long sink = sum;  // keeps the lookups from being left out
    (void)sink;
    return 0;
}

}  // namespace

int main()
{
    std::mt19937 random(2024);
    std::vector<Block> probes;
    for (int p = 0; p < probeCount; ++p)
        probes.push_back(randomBlock(random));
    const std::vector<CartridgeRecord> rows = makeRows(random, probes);

    const auto buildStart = std::chrono::steady_clock::now();
    const Catalogue catalogue(rows.data(), rowCount);
    const std::chrono::duration<double, std::milli> buildTime = std::chrono::steady_clock::now() - buildStart;

    long scanSum = 0;
    long indexSum = 0;
    const double scan = microsecondsPerLookup(
        probes, [&](const Block& b, CartridgeRecord& r) { return scanLookup(rows, b.data(), r); }, scanSum);
    const double indexed = microsecondsPerLookup(
        probes, [&](const Block& b, CartridgeRecord& r) { return catalogue.findBlock(b.data(), r); },
        indexSum);
    // The key search alone, without the CRC pass that both share.
    std::vector<std::uint32_t> keys;
    for (const Block& probe : probes)
        keys.push_back(crc32(probe.data(), cartridgeBlockSize));
    const double scanKeys = microsecondsPerLookup(
        keys, [&](std::uint32_t key, CartridgeRecord&) { return scanKey(rows, key); }, scanSum);
    const double indexKeys = microsecondsPerLookup(
        keys, [&](std::uint32_t key, CartridgeRecord& r) { return catalogue.find(key, r); }, indexSum);
    if (scanSum != indexSum) {
        std::fprintf(stderr, "the index and the scan disagree\n");
        return 1;
    }

    std::printf("catalogue of %d rows, %d lookups each (half of them misses)\n", rowCount,
                probeCount * rounds);
    std::printf("  building the index     %10.3f ms (once, at start)\n", buildTime.count());
    std::printf("  lookup by scan         %10.3f us\n", scan);
    std::printf("  lookup by index        %10.3f us\n", indexed);
    std::printf("  scan / index           %10.1f x\n", scan / indexed);
    std::printf("  key search by scan     %10.3f us\n", scanKeys);
    std::printf("  key search by index    %10.3f us\n", indexKeys);
    std::printf("  scan / index           %10.1f x\n", scanKeys / indexKeys);
    std::printf("  indexed lookup under 1 ms: %s\n", indexed < 1000.0 ? "yes" : "NO");
    return builtInTable(probes);
}
