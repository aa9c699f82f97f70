// kestrel-cli catalog [--dat FILE]... [--header | --output FILE | --merge FILE] PATH...
// kestrel-cli catalog --import-crc-list LIST [--header | --output FILE | --merge FILE]
//
// Builds catalogue rows, in the form of cartridges.tsv, from a user's
// collection: .nes files, folders walked recursively and the .nes entries of
// .zip archives. A DAT file that knows an image gives its row a proper title;
// rows are sorted by title and go to stdout, to a new file, or are added to
// an existing catalogue. One line per file skipped, the progress of a long
// run (on a terminal) and a closing summary go to stderr. A file that cannot
// be read does not stop the others; the exit status is then 1.
#include "cli_command.h"
#include "command_line.h"
#include "system_console.h"

#include "catalog/catalogue.h"
#include "collection/catalogue_output.h"
#include "file_output.h"
#include "collection/collection_rows.h"
#include "collection/collection_walk.h"
#include "crc_list_import.h"
#include "collection/dat_titles.h"
#include "catalog/file_names.h"
#include "files/qt_input_file.h"
#include "checks/rom_checks.h"
#include "files/same_file.h"
#include "catalog/user_catalogue.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "[--dat FILE]... [--header | --output FILE | --merge FILE] (PATH... | --import-crc-list LIST)";

struct CatalogOptions {
    std::vector<std::string> datFiles;
    std::string output;  // empty: stdout
    std::string merge;
    std::string importList;  // a public cartridge list instead of PATHs
    bool header = false;
    std::vector<std::string> paths;
};

int usageError(const std::string& mistake)
{
    std::fprintf(stderr, "kestrel-cli catalog: %s\nusage: kestrel-cli catalog %s\n", mistake.c_str(), kUsage);
    return 2;
}

void report(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "kestrel-cli catalog: %s: %s\n", what.c_str(), reason.c_str());
}

// Latin-1 maps each byte to one character and back, so the parser sees the
// arguments as text while the paths keep the bytes the system handed over.
QStringList asLatin1(const std::vector<std::string>& args)
{
    QStringList text;
    for (const std::string& arg : args)
        text << QString::fromLatin1(arg.data(), int(arg.size()));
    return text;
}

std::string bytesOf(const QString& latin1)
{
    return latin1.toLatin1().toStdString();
}

// A folder named in Latin-1 or GBK must be found as it is, so the arguments
// are read as the bytes the system handed over.
bool parseOptions(const std::vector<std::string>& args, CatalogOptions& options, std::string& mistake)
{
    CommandLine line({valueOption("dat", "FILE"), switchOption("header"), valueOption("output", "FILE"),
                      valueOption("merge", "FILE"), valueOption("import-crc-list", "LIST")});
    if (!line.parse(asLatin1(args))) {
        mistake = line.mistake() == CommandLine::Mistake::MissingValue
                      ? bytesOf(line.offending()) + " needs a file"
                      : "unknown option '" + bytesOf(line.offending()) + "'";
        return false;
    }
    for (const char* name : {"dat", "output", "merge", "import-crc-list"}) {
        for (const QString& value : line.values(QLatin1String(name)))
            if (value.isEmpty()) {
                mistake = std::string("--") + name + " needs a file";
                return false;
            }
    }
    for (const QString& dat : line.values(QStringLiteral("dat")))
        options.datFiles.push_back(bytesOf(dat));
    options.output = bytesOf(line.value(QStringLiteral("output")));
    options.merge = bytesOf(line.value(QStringLiteral("merge")));
    options.importList = bytesOf(line.value(QStringLiteral("import-crc-list")));
    options.header = line.isSet(QStringLiteral("header"));
    for (const QString& path : line.positional())
        options.paths.push_back(bytesOf(path));
    if (!options.importList.empty() && !options.paths.empty())
        mistake = "--import-crc-list reads a list, not files or folders; give one or the other";
    else if (!options.importList.empty() && !options.datFiles.empty())
        mistake = "--dat gives titles to images; a list names its cartridges itself";
    else if (options.paths.empty() && options.importList.empty())
        mistake = "no file or folder given";
    else if (!options.output.empty() && !options.merge.empty())
        mistake = "--output writes a new catalogue and --merge adds to one; give one of them";
    return mistake.empty();
}

// A DAT named on the command line must be read: the user asked for its
// titles. One of the data folder is only noted when it cannot be read, as
// the other commands do.
bool loadDats(const std::vector<std::string>& named, DatTitles& dats)
{
    QString error;
    for (const std::string& path : named) {
        if (!dats.add(fileNameText(path), error)) {
            std::fprintf(stderr, "kestrel-cli catalog: %s\n", error.toLocal8Bit().constData());
            return false;
        }
    }
    for (const QString& path : userDatFiles())
        if (!dats.add(path, error))
            std::fprintf(stderr, "kestrel-cli catalog: DAT file not used: %s\n",
                         error.toLocal8Bit().constData());
    return true;
}

// A line that tells where a long run is, on a terminal only and only once
// the run has taken long enough for someone to wonder.
class ProgressLine {
public:
    ProgressLine() : terminal_(standardErrorIsTerminal()), start_(Clock::now()) {}

    void show(int images, int skipped, const std::string& where)
    {
        if (!terminal_)
            return;
        const Clock::time_point now = Clock::now();
        if (now - start_ < std::chrono::seconds(1) ||
            (shown_ && now - last_ < std::chrono::milliseconds(100)))
            return;
        last_ = now;
        shown_ = true;
        std::string text = std::to_string(images) + " read, " + std::to_string(skipped) + " skipped: ";
        const std::size_t room = kWidth - std::min(text.size(), kWidth);
        text += where.size() <= room ? where : "..." + where.substr(where.size() - room + 3);
        std::fprintf(stderr, "\r%-*.*s", int(kWidth), int(kWidth), text.c_str());
        std::fflush(stderr);
    }

    void clear()
    {
        if (shown_)
            std::fprintf(stderr, "\r%*s\r", int(kWidth), "");
        shown_ = false;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kWidth = 78;

    const bool terminal_;
    const Clock::time_point start_;
    Clock::time_point last_;
    bool shown_ = false;
};

// Makes a row of every image the walk finds; only the rows are kept, never
// the images.
class CollectionRun : public CollectionVisitor {
public:
    explicit CollectionRun(const DatTitles& dats) : dats_(dats) {}

    void reading(const std::string& where) override { progress_.show(imagesRead, skippedFiles, where); }

    void image(const FoundImage& image) override
    {
        CollectionRow row;
        std::string reason;
        if (!makeCollectionRow(image, &dats_, row, reason)) {
            skipped(image.where, reason);
            return;
        }
        ++imagesRead;
        imagesInArchives += image.inArchive ? 1 : 0;
        rows.push_back(std::move(row));
    }

    void skipped(const std::string& where, const std::string& reason) override
    {
        progress_.clear();
        report(where, reason);
        ++skippedFiles;
    }

    void ignored(const std::string&) override { ++ignoredFiles; }
    void archive(const std::string&) override { ++archives; }

    void finish() { progress_.clear(); }

    std::vector<CollectionRow> rows;
    int imagesRead = 0;
    int imagesInArchives = 0;
    int archives = 0;
    int skippedFiles = 0;
    int ignoredFiles = 0;

private:
    const DatTitles& dats_;
    ProgressLine progress_;
};

std::string counted(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string originText(RowOrigin origin, const std::string& catalogue)
{
    switch (origin) {
    case RowOrigin::BuiltIn:
        return " (built-in)";
    case RowOrigin::Existing:
        return " (in " + catalogue + ")";
    case RowOrigin::New:
        break;
    }
    return {};
}

void printSharedKeys(const std::vector<SharedKey>& keys, const std::string& catalogue)
{
    constexpr std::size_t kTitlesShown = 6;
    if (keys.empty()) {
        std::fprintf(stderr, "Shared keys:   none\n");
        return;
    }
    std::fprintf(stderr, "Shared keys:   %d; a lookup returns the first row named:\n", int(keys.size()));
    for (const SharedKey& key : keys) {
        std::string line;
        for (std::size_t i = 0; i < key.rows.size() && i < kTitlesShown; ++i)
            line += (i > 0 ? ", \"" : "\"") + key.rows[i].title + "\"" +
                    originText(key.rows[i].origin, catalogue);
        if (key.rows.size() > kTitlesShown)
            line += " and " + std::to_string(key.rows.size() - kTitlesShown) + " more";
        std::fprintf(stderr, "  %08X  %s\n", unsigned(key.key), line.c_str());
    }
}

void printSummary(const CollectionRun& run, const CollectionCatalogue& built, const CatalogOptions& options)
{
    const std::string destination = !options.merge.empty()    ? options.merge
                                    : !options.output.empty() ? options.output
                                                              : std::string("standard output");
    std::string read = std::to_string(run.imagesRead);
    if (run.archives > 0)
        read += " (" + std::to_string(run.imagesInArchives) + " of them in " +
                counted(run.archives, "zip archive", "zip archives") + ")";
    std::fprintf(stderr, "Files read:    %s\n", read.c_str());
    std::fprintf(stderr, "Files skipped: %d\n", run.skippedFiles);
    if (run.ignoredFiles > 0)
        std::fprintf(stderr, "Files ignored: %d, neither .nes nor .zip\n", run.ignoredFiles);
    std::vector<std::string> notes;
    const auto fromDat = std::count_if(built.rows.begin(), built.rows.end(),
                                       [](const CollectionRow& row) { return row.titledFromDat; });
    if (fromDat > 0)
        notes.push_back(std::to_string(fromDat) + " titled from DAT files");
    if (built.duplicates > 0)
        notes.push_back(counted(built.duplicates, "duplicate image", "duplicate images") + " left out");
    if (built.alreadyPresent > 0)
        notes.push_back(counted(built.alreadyPresent, "image", "images") + " already in " + destination);
    std::string written =
        std::to_string(built.rows.size()) + (options.merge.empty() ? " to " : " added to ") + destination;
    for (std::size_t i = 0; i < notes.size(); ++i)
        written += (i == 0 ? " (" : "; ") + notes[i] + (i + 1 == notes.size() ? ")" : "");
    std::fprintf(stderr, "Rows written:  %s\n", written.c_str());
    printSharedKeys(built.sharedKeys, options.merge);
}

bool writeRows(const CatalogOptions& options, const ExistingCatalogue& existing,
               const std::vector<CartridgeRow>& rows)
{
    std::string reason;
    if (!options.merge.empty()) {
        // Nothing new: the file stays untouched, its date included.
        if (rows.empty() && existing.exists)
            return true;
        if (!writeFileSafely(options.merge, mergedCatalogue(existing, rows), reason)) {
            report(options.merge, "cannot write the catalogue: " + reason);
            return false;
        }
        return true;
    }
    if (!options.output.empty()) {
        if (!writeFileSafely(options.output, catalogueLines(rows, true), reason)) {
            report(options.output, "cannot write the catalogue: " + reason);
            return false;
        }
        return true;
    }
    const std::string text = catalogueLines(rows, options.header);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kestrel-cli catalog: cannot write to standard output\n");
        return false;
    }
    return true;
}

// The catalogue to add to is read before the walk, so that a wrong file is
// refused before a long run rather than after it.
bool readMergeTarget(const std::string& path, ExistingCatalogue& existing)
{
    if (path.empty())
        return true;
    std::string reason;
    if (!readCatalogueToMerge(path, existing, reason)) {
        report(path, reason);
        return false;
    }
    for (const TsvProblem& problem : existing.problems)
        std::fprintf(stderr, "kestrel-cli catalog: %s (the line stays as it is)\n",
                     formatCatalogueProblem({path, problem.line, problem.reason}).c_str());
    return true;
}

bool endsWithNoCase(std::string name, const std::string& suffix)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// An existing image or archive inside a folder given as a PATH is one that
// the walk reads.
bool walkReads(const std::string& output, const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = filePath(output);
    if (!fs::is_regular_file(file, error) || !fs::is_directory(filePath(folder), error))
        return false;
    const std::string name = fileName(file.filename());
    if (!endsWithNoCase(name, ".nes") && !endsWithNoCase(name, ".zip"))
        return false;
    const fs::path inner = fs::canonical(file, error);
    const fs::path outer = error ? fs::path() : fs::canonical(filePath(folder), error);
    if (error)
        return false;
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *o != *i)
            return false;
    }
    return true;
}

// The catalogue written must not be one of the files read: "--output
// x.nes x.nes" or "--merge my.dat --dat my.dat" would replace the input with
// rows made from it, and so would an output that the walk of a folder reads.
// Checked before anything is read, by file identity, so that another
// spelling or a link of the same file is caught too.
bool outputIsAnInput(const CatalogOptions& options)
{
    std::vector<std::string> inputs = options.datFiles;
    inputs.insert(inputs.end(), options.paths.begin(), options.paths.end());
    if (!options.importList.empty())
        inputs.push_back(options.importList);
    for (const QString& dat : userDatFiles())
        inputs.push_back(inputFileName(dat));
    for (const std::string& output : {options.output, options.merge}) {
        if (output.empty())
            continue;
        for (const std::string& input : inputs) {
            if (same_file(output, input) || walkReads(output, input)) {
                report(output, "is also read by this command (" + input +
                                   "); writing the catalogue there would destroy it. Give another file; "
                                   "nothing was written");
                return true;
            }
        }
    }
    return false;
}

int run(const QStringList&)
{
    CatalogOptions options;
    std::string mistake;
    if (!parseOptions(rawCommandArguments(), options, mistake))
        return usageError(mistake);
    if (outputIsAnInput(options))
        return 2;
    if (!options.importList.empty())
        return importCrcList(options.importList, options.output, options.merge, options.header);
    DatTitles dats;
    ExistingCatalogue existing;
    if (!loadDats(options.datFiles, dats) || !readMergeTarget(options.merge, existing))
        return 1;

    CollectionRun run(dats);
    walkCollection(options.paths, run);
    run.finish();
    // The user catalogue is not loaded here: the built-in rows are the ones
    // that come before any file this command writes.
    const CollectionCatalogue built =
        finishCollectionCatalogue(std::move(run.rows), existing.rows, processCatalogue());
    std::vector<CartridgeRow> rows;
    rows.reserve(built.rows.size());
    for (const CollectionRow& row : built.rows)
        rows.push_back(row.row);
    if (!writeRows(options, existing, rows))
        return 1;
    printSummary(run, built, options);
    return run.skippedFiles == 0 ? 0 : 1;
}

const CliCommandRegistration registration{
    CliCommand{"catalog", kUsage, "build catalogue rows from ROM images, folders and zip archives", &run,
               "Makes one row per cartridge, in the form of cartridges.tsv, from .nes files,\n"
               "from folders (with all their subfolders) and from the .nes entries of .zip\n"
               "archives. A DAT file that knows an image gives its row the title and, where\n"
               "it has them, the year, publisher and board; otherwise the file name is the\n"
               "title. Besides the --dat files, every *.dat in Kestrel's data folder is read.\n"
               "Rows are sorted by title and the same cartridge twice gives one row. Files\n"
               "that cannot be read are named on stderr, one line each, and the others are\n"
               "still used; a summary ends the run, naming the keys that several rows share\n"
               "(a lookup returns the first of them).\n\n"
               "options:\n"
               "  --dat FILE     take titles from this DAT file, Logiqx XML or clrmamepro\n"
               "                 (repeatable; the first DAT that knows an image names it)\n"
               "  --header       print the header line first, to start a new file\n"
               "  --output FILE  write a new catalogue file, header included, instead of\n"
               "                 printing the rows\n"
               "  --merge FILE   add the rows to this catalogue: its own lines stay as they\n"
               "                 are, cartridges it holds already are not added again; a\n"
               "                 missing FILE is created\n"
               "  --import-crc-list LIST\n"
               "                 instead of images: a newer copy of the public list the\n"
               "                 built-in catalogue comes from (a name line, then\n"
               "                 CRC,KEY,HEADER, for each cartridge); rows for the\n"
               "                 cartridges the built-in catalogue lacks\n\n"
               "exit status:\n"
               "  0  success\n"
               "  1  a file was skipped (the rows of the others are still written), or a\n"
               "     DAT file, the --merge catalogue or the output could not be used\n"
               "  2  wrong usage, or an output that is also one of the files read\n"}};

}  // namespace
