// `kestrel-cli catalog --import-crc-list LIST`: a newer copy of the public
// list that the built-in catalogue was made from, turned into rows of a user
// catalogue, so that new cartridges need no new release.
#pragma once

#include <string>

// Converts the list at listPath. Only the cartridges that neither the
// built-in catalogue nor the --merge file holds become rows; they go to
// standard output (after the header line when `header`), to a new file
// (`output`) or are added to `merge`. A summary goes to stderr. Returns the
// exit status: 0, or 1 when the list had malformed entries (the rest are
// still written) or a file could not be used.
int importCrcList(const std::string& listPath, const std::string& output, const std::string& merge,
                  bool header);
