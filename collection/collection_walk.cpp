#include "collection_walk.h"

#include "catalog/file_names.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t copyChunk = 64 * 1024;

bool endsWithNoCase(const std::string& name, const char* suffix)
{
    const std::size_t length = std::strlen(suffix);
    if (name.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = name[name.size() - length + i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i])
            return false;
    }
    return true;
}

bool isImageName(const std::string& name)
{
    return endsWithNoCase(name, ".nes");
}

bool isArchiveName(const std::string& name)
{
    return endsWithNoCase(name, ".zip");
}

// A Mac keeps a file's metadata in "._NAME" beside it, and its archiver puts
// those under "__MACOSX/": files with the image's name that are never images,
// one for every game of an archive made on a Mac.
bool isMacMetadata(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, 2, "._") == 0 ||
           path.rfind("__MACOSX/", 0) == 0;
}

std::string zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string notAnArchive(const std::string& why)
{
    return "not a zip archive that can be read (" + why + ")";
}

// zip_fread may hand over less than asked for; this reads until the count
// is reached, the entry ends (a shorter count) or an error (-1).
std::int64_t readEntry(zip_file_t* file, std::uint8_t* to, std::int64_t count)
{
    std::int64_t done = 0;
    while (done < count) {
        const zip_int64_t got = zip_fread(file, to + done, static_cast<zip_uint64_t>(count - done));
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

// Closes an archive entry on every way out of a function.
class EntryFile {
public:
    EntryFile(zip_t* archive, zip_uint64_t index) : file_(zip_fopen_index(archive, index, 0)) {}
    ~EntryFile()
    {
        if (file_ != nullptr)
            zip_fclose(file_);
    }
    EntryFile(const EntryFile&) = delete;
    EntryFile& operator=(const EntryFile&) = delete;
    zip_file_t* get() const { return file_; }
    std::string error() const { return zip_file_strerror(file_); }

private:
    zip_file_t* file_;
};

class Walker {
public:
    explicit Walker(CollectionVisitor& visitor) : visitor_(visitor) {}

    void walk(const std::string& path)
    {
        std::error_code error;
        const fs::file_status status = fs::status(filePath(path), error);
        if (error)
            visitor_.skipped(path, error.message());
        else if (fs::is_directory(status))
            folder(filePath(path));
        else if (!fs::is_regular_file(status))
            visitor_.skipped(path, "not a regular file");
        else if (isArchiveName(path))
            archiveFile(path);
        else
            imageFile(path);
    }

private:
    void folder(const fs::path& folder)
    {
        std::vector<fs::directory_entry> entries;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            entries.push_back(*it);
        if (error) {
            visitor_.skipped(fileName(folder), "cannot read the folder: " + error.message());
            return;
        }
        std::sort(entries.begin(), entries.end(),
                  [](const fs::directory_entry& a, const fs::directory_entry& b) {
                      return a.path().filename().native() < b.path().filename().native();
                  });
        for (const fs::directory_entry& entry : entries)
            folderEntry(entry);
    }

    void folderEntry(const fs::directory_entry& entry)
    {
        const std::string path = fileName(entry.path());
        std::error_code error;
        const bool link = entry.is_symlink(error);
        const fs::file_status status = entry.status(error);
        if (fs::is_directory(status)) {
            if (link)
                visitor_.skipped(path, "a link to a folder, not followed; name the folder itself to read it");
            else
                folder(entry.path());
        } else if ((!isImageName(path) && !isArchiveName(path)) || isMacMetadata(path)) {
            visitor_.ignored(path);
        } else if (error || !fs::is_regular_file(status)) {
            visitor_.skipped(path, error ? error.message() : std::string("not a regular file"));
        } else if (isArchiveName(path)) {
            archiveFile(path);
        } else {
            imageFile(path);
        }
    }

    // The header is checked against the file size before the rest is read,
    // so that a large file that is no image is refused without loading it.
    void imageFile(const std::string& path)
    {
        visitor_.reading(path);
        std::error_code error;
        const std::uintmax_t size = fs::file_size(filePath(path), error);
        std::FILE* file = error ? nullptr : openFile(path, "rb");
        if (file == nullptr) {
            visitor_.skipped(path, error ? error.message() : std::string(std::strerror(errno)));
            return;
        }
        std::uint8_t header[inesHeaderSize] = {};
        const std::size_t got = std::fread(header, 1, sizeof header, file);
        InesLayout layout;
        std::string reason;
        if (!parseInesHeader(header, got < sizeof header ? std::int64_t(got) : std::int64_t(size), layout,
                             reason)) {
            std::fclose(file);
            visitor_.skipped(path, reason);
            return;
        }
        buffer_.resize(static_cast<std::size_t>(layout.imageSize()));
        std::memcpy(buffer_.data(), header, sizeof header);
        const std::size_t rest = buffer_.size() - sizeof header;
        const bool whole = std::fread(buffer_.data() + sizeof header, 1, rest, file) == rest;
        std::fclose(file);
        if (!whole) {
            visitor_.skipped(path, "could not read the whole file");
            return;
        }
        handOver(path, path, layout, false);
    }

    void archiveFile(const std::string& path)
    {
        visitor_.reading(path);
        int code = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
        if (archive == nullptr) {
            visitor_.skipped(path, notAnArchive(zipErrorText(code)));
            return;
        }
        entries(archive, path, 1);
        zip_discard(archive);
    }

    void entries(zip_t* archive, const std::string& where, int depth)
    {
        visitor_.archive(where);
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            const auto index = static_cast<zip_uint64_t>(i);
            if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
                visitor_.skipped(where + ":#" + std::to_string(i), zip_strerror(archive));
                continue;
            }
            const std::string name = stat.name;
            const std::string entryWhere = where + ":" + name;
            if (!name.empty() && name.back() == '/')
                continue;  // a folder inside the archive; its files are entries of their own
            if (isMacMetadata(name))
                visitor_.ignored(entryWhere);
            else if (isImageName(name))
                imageEntry(archive, index, stat, entryWhere);
            else if (isArchiveName(name))
                nestedArchive(archive, index, entryWhere, depth);
            else
                visitor_.ignored(entryWhere);
        }
    }

    // An entry is read through libzip's checks: a damaged entry fails its
    // CRC-32 when its end is reached, which is why one more byte is asked
    // for after the image.
    void imageEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, const std::string& where)
    {
        visitor_.reading(where);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            visitor_.skipped(where, "the entry is encrypted");
            return;
        }
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > static_cast<zip_uint64_t>(INT64_MAX)) {
            visitor_.skipped(where, "the archive does not give the entry's size");
            return;
        }
        EntryFile file(archive, index);
        if (file.get() == nullptr) {
            visitor_.skipped(where, zip_strerror(archive));
            return;
        }
        std::uint8_t header[inesHeaderSize] = {};
        const std::int64_t got = readEntry(file.get(), header, sizeof header);
        InesLayout layout;
        std::string reason;
        if (got < 0) {
            visitor_.skipped(where, file.error());
            return;
        }
        const auto size = static_cast<std::int64_t>(stat.size);
        if (!parseInesHeader(header, got < std::int64_t(sizeof header) ? got : size, layout, reason)) {
            visitor_.skipped(where, reason);
            return;
        }
        buffer_.resize(static_cast<std::size_t>(layout.imageSize()));
        std::memcpy(buffer_.data(), header, sizeof header);
        const std::int64_t rest = layout.imageSize() - std::int64_t(sizeof header);
        std::uint8_t past = 0;
        if (readEntry(file.get(), buffer_.data() + sizeof header, rest) != rest ||
            readEntry(file.get(), &past, 1) != 0) {
            visitor_.skipped(where, "the entry is damaged: " + file.error());
            return;
        }
        handOver(where, stat.name, layout, true);
    }

    // libzip reads an archive only from something it can seek in, which an
    // entry that is compressed is not: a nested archive is inflated into
    // memory first. What is inflated is bounded, so that a small archive
    // holding a huge one cannot fill the memory or the disk.
    void nestedArchive(zip_t* archive, zip_uint64_t index, const std::string& where, int depth)
    {
        visitor_.reading(where);
        if (depth >= maxNestedArchives) {
            visitor_.skipped(where, "an archive inside " + std::to_string(depth) +
                                        " others; Kestrel goes no deeper");
            return;
        }
        std::vector<std::uint8_t> copy;
        std::string reason;
        if (!inflateEntry(archive, index, copy, reason)) {
            visitor_.skipped(where, reason);
            return;
        }
        zip_error_t error;
        zip_error_init(&error);
        // The buffer stays ours and outlives the inner archive.
        zip_source_t* source = zip_source_buffer_create(copy.data(), copy.size(), 0, &error);
        zip_t* inner = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        if (inner == nullptr) {
            if (source != nullptr)
                zip_source_free(source);
            visitor_.skipped(where, notAnArchive(zip_error_strerror(&error)));
        } else {
            entries(inner, where, depth + 1);
            zip_discard(inner);
        }
        zip_error_fini(&error);
    }

    bool inflateEntry(zip_t* archive, zip_uint64_t index, std::vector<std::uint8_t>& to, std::string& reason)
    {
        EntryFile file(archive, index);
        if (file.get() == nullptr) {
            reason = zip_strerror(archive);
            return false;
        }
        std::vector<std::uint8_t> chunk(copyChunk);
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size());
            if (got < 0) {
                reason = "the entry is damaged: " + file.error();
                return false;
            }
            if (got == 0)
                return true;
            if (to.size() + static_cast<std::size_t>(got) > maxNestedArchiveBytes) {
                reason = "an archive inside an archive that is larger than " +
                         std::to_string(maxNestedArchiveBytes >> 20) + " MiB; Kestrel reads none that large";
                return false;
            }
            to.insert(to.end(), chunk.begin(), chunk.begin() + got);
        }
    }

    void handOver(const std::string& where, const std::string& name, const InesLayout& layout, bool inArchive)
    {
        FoundImage found;
        found.where = where;
        found.name = name;
        found.bytes = buffer_.data();
        found.layout = layout;
        found.inArchive = inArchive;
        visitor_.image(found);
    }

    CollectionVisitor& visitor_;
    std::vector<std::uint8_t> buffer_;  // grows to the largest image and is reused
};

}  // namespace

void walkCollection(const std::vector<std::string>& paths, CollectionVisitor& visitor)
{
    Walker walker(visitor);
    for (const std::string& path : paths)
        walker.walk(path);
}
