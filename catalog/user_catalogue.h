// The user's own catalogue: a file in the table's text form whose rows are
// searched after the built-in ones. A malformed line is reported and skipped;
// loading never stops the program.
#pragma once

#include "cartridge_tsv.h"

#include <string>
#include <vector>

struct CatalogueProblem {
    std::string path;
    int line;  // 0 when the problem is with the file as a whole
    std::string reason;
};

// "path:line: reason", or "path: reason" for the file as a whole.
std::string formatCatalogueProblem(const CatalogueProblem& problem);

// $KESTREL_CATALOG when set and not empty, else "cartridges.tsv" in
// executableDir.
std::string userCataloguePath(const std::string& executableDir);

// Reads the rows of the file at path. A missing file is a problem only when
// mustExist is true: nobody has to keep a catalogue of their own.
std::vector<CatalogueProblem> readUserCatalogue(const std::string& path, bool mustExist,
                                                std::vector<CartridgeRow>& rows);

// Called once at start: reads the user catalogue (see userCataloguePath) into
// the process catalogue and returns what was wrong with it, for the caller to
// show once. A path named by $KESTREL_CATALOG must exist.
std::vector<CatalogueProblem> loadUserCatalogue(const std::string& executableDir);
