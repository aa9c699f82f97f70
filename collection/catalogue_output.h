// Building a catalogue from a collection: a new file, or rows added to one
// the user already has. kestrel-cli writes the result with the jobs' safe
// writer (a temporary file beside the target, renamed over it), so that a
// failure half way, or a full disk, leaves the old file as it was.
#pragma once

#include "catalog/cartridge_tsv.h"

#include <string>
#include <vector>

struct ExistingCatalogue {
    bool exists = false;
    bool hasHeader = false;
    std::string content;  // the file's bytes, kept as they are
    std::vector<CartridgeRow> rows;
    std::vector<TsvProblem> problems;  // malformed lines; they stay in the file
};

// Reads the catalogue that rows are to be added to. A missing file is an
// empty catalogue. False, with a reason fit to show after the path, when the
// file is no catalogue: a folder or device, a file larger than
// maxCartridgeFileBytes, or one whose first line is not the header (rows
// appended to some other file would spoil it).
bool readCatalogueToMerge(const std::string& path, ExistingCatalogue& existing, std::string& reason);

// The lines of rows, each ending in "\n", after the header when asked for.
std::string catalogueLines(const std::vector<CartridgeRow>& rows, bool header);

// The existing content followed by the rows, with the header first when the
// file had none.
std::string mergedCatalogue(const ExistingCatalogue& existing, const std::vector<CartridgeRow>& rows);
