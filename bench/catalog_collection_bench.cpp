// `kestrel-cli catalog` over a generated collection: 5 000 synthetic images
// in nested folders, a third of them in zip archives (one game per archive,
// and packs of twenty), with a DAT that names half of them. The command runs
// as a child process, so that its own peak memory is what is measured; first
// with the files dropped from the page cache (as after a reboot), then again
// warm. A collection of 500 images made the same way shows that memory does
// not grow with the collection: the rows are small and the images are read
// one at a time.
#include "catalog/crc32.h"

#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kImages = 5000;
constexpr int kSmallImages = 500;
constexpr int kPackSize = 20;

// PRG and CHR sizes in KiB with how often cartridges have them, so that the
// collection weighs what a real one of its count does (about 270 KiB an
// image).
const std::pair<int, int> kPrgSizes[] = {{16, 311},  {32, 792},  {64, 136},  {128, 2103},
                                         {256, 600}, {512, 210}, {1024, 92}, {2048, 53}};
const std::pair<int, int> kChrSizes[] = {{0, 914},  {8, 651},    {16, 77},   {32, 429},
                                         {64, 183}, {128, 1470}, {256, 471}, {512, 86}};

template <std::size_t N> int pick(const std::pair<int, int> (&table)[N], std::mt19937& random)
{
    int total = 0;
    for (const auto& entry : table)
        total += entry.second;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const auto& entry : table) {
        if (roll < entry.second)
            return entry.first;
        roll -= entry.second;
    }
    return table[0].first;
}

// Noise with a zeroed kilobyte now and then, so that deflate has about as
// much to do as with real ROMs.
std::vector<std::uint8_t> makeImage(int index, std::mt19937& random)
{
    const int prg = pick(kPrgSizes, random) * 1024;
    const int chr = pick(kChrSizes, random) * 1024;
    std::vector<std::uint8_t> image(16 + prg + chr);
    const std::uint8_t header[16] = {'N',
                                     'E',
                                     'S',
                                     0x1A,
                                     std::uint8_t(prg / 16384),
                                     std::uint8_t(chr / 8192),
                                     std::uint8_t((index % 5) << 4)};
    std::copy(header, header + 16, image.begin());
    std::uint64_t state = 0x9E3779B97F4A7C15ull * std::uint64_t(index + 1);
    for (std::size_t i = 16; i < image.size(); i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        for (std::size_t b = 0; b < 8 && i + b < image.size(); ++b)
            image[i + b] = ((i >> 10) % 4 == 0) ? 0 : std::uint8_t(state >> (8 * b));
    }
    return image;
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct Collection {
    int files = 0;
    int archives = 0;
    int inArchives = 0;
    std::uint64_t bytes = 0;
    int datGames = 0;
};

class ZipWriter {
public:
    explicit ZipWriter(const fs::path& path)
        : zip_(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr))
    {
    }
    void add(const std::string& name, std::vector<std::uint8_t> bytes)
    {
        held_.push_back(std::move(bytes));
        zip_source_t* source = zip_source_buffer(zip_, held_.back().data(), held_.back().size(), 0);
        const zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_OVERWRITE);
        zip_set_file_compression(zip_, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    ~ZipWriter() { zip_close(zip_); }

private:
    zip_t* zip_;
    std::vector<std::vector<std::uint8_t>> held_;  // libzip reads them at zip_close
};

std::string crcHex(std::uint32_t crc)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc);
    return text;
}

std::string datEntry(int index, const std::vector<std::uint8_t>& image)
{
    const auto* rom = reinterpret_cast<const char*>(image.data()) + 16;
    const int size = int(image.size()) - 16;
    const QByteArray sha1 =
        QCryptographicHash::hash(QByteArray::fromRawData(rom, size), QCryptographicHash::Sha1).toHex();
    const std::string name = "Synthetic Game " + std::to_string(index) + " (World)";
    return "  <game name=\"" + name + "\">\n    <description>" + name +
           "</description>\n    <year>1990</year>\n" +
           "    <manufacturer>Bench Soft</manufacturer>\n    <rom name=\"" + name + ".nes\" size=\"" +
           std::to_string(size) + "\" crc=\"" + crcHex(crc32(rom, size)) + "\" sha1=\"" + sha1.toStdString() +
           "\"/>\n  </game>\n";
}

// Folders two deep; two images in three lie loose, the others go into
// archives of one game each or packs of twenty.
Collection generate(const fs::path& root, int count)
{
    std::mt19937 random(20240601u + unsigned(count));
    Collection made;
    std::string dat = "<?xml version=\"1.0\"?>\n<datafile>\n";
    std::unique_ptr<ZipWriter> pack;
    int inPack = 0;
    for (int i = 0; i < count; ++i) {
        const fs::path folder =
            root / ("letter-" + std::to_string(i % 26)) / ("shelf-" + std::to_string(i % 7));
        fs::create_directories(folder);
        std::vector<std::uint8_t> image = makeImage(i, random);
        made.bytes += image.size();
        if (i % 2 == 0) {
            dat += datEntry(i, image);
            ++made.datGames;
        }
        const std::string name = "image-" + std::to_string(i) + ".nes";
        if (i % 3 != 2) {
            writeFile(folder / name, image);
            ++made.files;
        } else if (i % 9 == 2) {
            ZipWriter(folder / ("image-" + std::to_string(i) + ".zip")).add(name, std::move(image));
            ++made.archives;
            ++made.inArchives;
        } else {
            if (!pack || inPack == kPackSize) {
                pack.reset();
                pack = std::make_unique<ZipWriter>(root / ("pack-" + std::to_string(i) + ".zip"));
                inPack = 0;
                ++made.archives;
            }
            pack->add("pack/" + name, std::move(image));
            ++inPack;
            ++made.inArchives;
        }
    }
    pack.reset();
    writeFile(root / "games.dat", std::vector<std::uint8_t>(dat.begin(), dat.end()));
    std::ofstream(root / "games.dat", std::ios::app) << "</datafile>\n";
    return made;
}

// Written files are clean once synced, and clean pages can be dropped by
// anyone: the next read comes from the disk.
void dropFromCache(const fs::path& root)
{
    ::sync();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

struct RunResult {
    double seconds = 0;
    double peakMiB = 0;
    int status = -1;
};

RunResult runCatalog(const fs::path& root, const fs::path& out)
{
    const std::string dat = (root / "games.dat").string();
    const std::string output = out.string();
    const std::string data = (root / "no-user-data").string();
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::execl(KESTREL_CLI, KESTREL_CLI, "catalog", "--dat", dat.c_str(), "--output", output.c_str(),
                root.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    RunResult result;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.peakMiB = double(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int countLines(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    int lines = 0;
    while (std::getline(in, line))
        ++lines;
    return lines;
}

void printRun(const char* label, const RunResult& run, int images, std::uint64_t bytes)
{
    std::printf("%-22s %6.2f s  %6.0f images/s  %6.0f MiB/s  peak memory %6.1f MiB  (exit %d)\n", label,
                run.seconds, images / run.seconds, double(bytes) / (1024.0 * 1024.0) / run.seconds,
                run.peakMiB, run.status);
}

}  // namespace

int main()
{
    const fs::path base = fs::temp_directory_path() / ("kestrel-bench-catalog-" + std::to_string(::getpid()));
    const fs::path large = base / "large";
    const fs::path small = base / "small";
    std::printf("generating %d and %d synthetic images in %s ...\n", kImages, kSmallImages, base.c_str());
    std::fflush(stdout);
    const Collection big = generate(large, kImages);
    const Collection little = generate(small, kSmallImages);
    std::printf("collection: %d images, %.0f MiB: %d loose files, %d in %d zip archives; DAT of %d games\n\n",
                kImages, double(big.bytes) / (1024.0 * 1024.0), big.files, big.inArchives, big.archives,
                big.datGames);

    dropFromCache(large);
    const RunResult cold = runCatalog(large, base / "large.tsv");
    const RunResult warm = runCatalog(large, base / "large.tsv");
    dropFromCache(small);
    const RunResult smallCold = runCatalog(small, base / "small.tsv");

    printRun("5000 images, cold", cold, kImages, big.bytes);
    printRun("5000 images, warm", warm, kImages, big.bytes);
    printRun("500 images, cold", smallCold, kSmallImages, little.bytes);
    std::printf("\nrows written: %d of %d, %d of %d (header line included)\n", countLines(base / "large.tsv"),
                kImages + 1, countLines(base / "small.tsv"), kSmallImages + 1);
    std::printf("peak memory, 5000 images / 500 images: %.2f\n", cold.peakMiB / smallCold.peakMiB);
    std::printf("time per image, 5000 / 500 (cold): %.2f\n",
                (cold.seconds / kImages) / (smallCold.seconds / kSmallImages));
    std::printf("goal: 5000 images in under 10 s: %s\n", cold.seconds < 10.0 ? "met" : "NOT met");
    fs::remove_all(base);
    return 0;
}
