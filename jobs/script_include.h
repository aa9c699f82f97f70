// include("lib/NAME.nut") for mapper scripts: runs a shared file of script
// code in the calling script's machine, so that the boards of one family
// share their helpers instead of copying them.
#pragma once

#include <QString>

#include <squirrel.h>

// Where include(name) looks, and what it refuses. `name` is a relative path
// with no "." or ".." part; the file is taken from the folder of the job's
// script, else (for names under "lib/") from the program's own mapper/lib,
// and only when it really lies inside that folder once symbolic links are
// followed. Empty with the reason in `reason` otherwise.
QString resolve_script_include(const QString& name, const QString& scriptFolder, const QString& libraryFolder,
                               QString& reason);

// Puts include() in the root table of `v` for the script at `scriptPath`.
// Each file runs once per machine, in the root table; a second include of
// it does nothing. Its compile and runtime errors are the script's errors.
void register_script_include(HSQUIRRELVM v, const QString& scriptPath);
