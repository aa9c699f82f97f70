// Files the commands write besides the jobs' (the catalogue of "catalog
// --output" and "--merge"): the jobs' own writer, with its rules, and a
// reason when it refuses.
#pragma once

#include <string>

// Replaces `path` with `content`: only a regular file the user may write, or
// a new name in a folder that exists, through a temporary file created
// exclusively beside it, keeping the file's permissions. False with a short
// reason ("is a folder", "is read-only", ...).
bool writeFileSafely(const std::string& path, const std::string& content, std::string& reason);
