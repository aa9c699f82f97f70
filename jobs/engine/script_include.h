// include("lib/NAME.nut") for mapper scripts: runs a shared file of script
// code in the calling script's machine, so that the boards of one family
// share their helpers instead of copying them.
#pragma once

#include <squirrel.h>

#include <string>

// Where include(name) looks, and what it refuses. `name` is a relative path
// with no "." or ".." part; the file is taken from the folder of the job's
// script, else (for names under "lib/") from the program's own mapper/lib,
// and only when it really lies inside that folder once symbolic links are
// followed. Empty with the reason in `reason` otherwise. Paths are UTF-8 on
// Windows and the system's bytes elsewhere.
std::string resolve_script_include(const std::string& name, const std::string& scriptFolder,
                                   const std::string& libraryFolder, std::string& reason);

// Puts include() in the root table of `v` for the script at `scriptPath`,
// falling back to `libraryFolder` (the program's mapper/lib). Each file runs
// once per machine, in the root table; a second include of it does nothing.
// Its compile and runtime errors are the script's errors.
void register_script_include(HSQUIRRELVM v, const std::string& scriptPath, const std::string& libraryFolder);
