#include "catalogue_output.h"

#include "catalog/file_names.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The first line that is not empty, as parseCartridgeFile sees it: without
// a byte-order mark and CR.
std::string firstLine(const std::string& content)
{
    std::size_t start = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            return line;
        start = end + 1;
    }
    return {};
}

bool readWhole(const std::string& path, std::string& content)
{
    std::ifstream in(filePath(path), std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace

bool readCatalogueToMerge(const std::string& path, ExistingCatalogue& existing, std::string& reason)
{
    existing = ExistingCatalogue{};
    std::error_code error;
    const fs::file_status status = fs::status(filePath(path), error);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (error) {
        reason = error.message();
        return false;
    }
    if (fs::is_directory(status)) {
        reason = "is a folder, not a cartridge catalogue";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        reason = "is not a regular file, not a cartridge catalogue";
        return false;
    }
    const std::uintmax_t size = fs::file_size(filePath(path), error);
    if (!error && size > maxCartridgeFileBytes) {
        reason = "is larger than " + std::to_string(maxCartridgeFileBytes >> 20) +
                 " MiB, more than any cartridge catalogue";
        return false;
    }
    if (error || !readWhole(path, existing.content)) {
        reason = error ? error.message() : "cannot be read";
        return false;
    }
    std::istringstream in(existing.content);
    ParsedCartridgeFile parsed = parseCartridgeFile(in);
    if (parsed.headerSeen && !isCartridgeTsvHeader(firstLine(existing.content))) {
        reason = "is not a cartridge catalogue: its first line is not the header line naming the fields";
        return false;
    }
    existing.exists = true;
    existing.hasHeader = parsed.headerSeen;
    existing.rows = std::move(parsed.rows);
    existing.problems = std::move(parsed.problems);
    return true;
}

std::string catalogueLines(const std::vector<CartridgeRow>& rows, bool header)
{
    std::string text = header ? cartridgeTsvHeader() + "\n" : std::string();
    for (const CartridgeRow& row : rows)
        text += formatCartridgeRow(row) + "\n";
    return text;
}

std::string mergedCatalogue(const ExistingCatalogue& existing, const std::vector<CartridgeRow>& rows)
{
    std::string text = existing.content;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text + catalogueLines(rows, !existing.hasHeader);
}
