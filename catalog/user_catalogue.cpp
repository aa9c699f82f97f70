#include "user_catalogue.h"

#include "catalogue.h"
#include "file_names.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const char* catalogueVariable()
{
    const char* value = std::getenv("KESTREL_CATALOG");
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

}  // namespace

std::string formatCatalogueProblem(const CatalogueProblem& problem)
{
    if (problem.line <= 0)
        return problem.path + ": " + problem.reason;
    return problem.path + ":" + std::to_string(problem.line) + ": " + problem.reason;
}

std::string userCataloguePath(const std::string& executableDir)
{
    if (const char* path = catalogueVariable())
        return path;
    return executableDir + "/cartridges.tsv";
}

std::vector<CatalogueProblem> readUserCatalogue(const std::string& path, bool mustExist,
                                                std::vector<CartridgeRow>& rows)
{
    std::vector<CatalogueProblem> problems;
    // A folder opens like a file here and reads as nothing, which would hide
    // a mistyped KESTREL_CATALOG.
    // Nor may a device node or a pipe be read: /dev/zero is a line without
    // end, and a pipe without a writer would hold up the start.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(filePath(path), ignored);
    if (std::filesystem::is_directory(status)) {
        problems.push_back({path, 0, "is a folder, not a cartridge catalogue"});
        return problems;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        problems.push_back({path, 0, "is not a regular file, not a cartridge catalogue"});
        return problems;
    }
    std::ifstream in(filePath(path), std::ios::binary);
    if (!in) {
        if (mustExist)
            problems.push_back({path, 0, "cannot open the cartridge catalogue"});
        return problems;
    }
    ParsedCartridgeFile parsed = parseCartridgeFile(in);
    rows = std::move(parsed.rows);
    for (const TsvProblem& problem : parsed.problems)
        problems.push_back({path, problem.line, problem.reason});
    return problems;
}

std::vector<CatalogueProblem> loadUserCatalogue(const std::string& executableDir)
{
    std::vector<CartridgeRow> rows;
    const bool named = catalogueVariable() != nullptr;
    std::vector<CatalogueProblem> problems = readUserCatalogue(userCataloguePath(executableDir), named, rows);
    processCatalogue().setUserRows(rows);
    return problems;
}
