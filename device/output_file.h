// The job's output files (".nes" dumps, ".sav" saves). A dump or a save that
// fails half way must never cost the user the file they already had, so the
// data goes to a temporary file in the same folder, reaches the medium, and
// only then takes the target's name in one rename.
#pragma once

#include <cstdint>

// Writes `length` bytes as the whole new content of `path`. The target must
// be a regular file or a name that does not exist yet; anything else (a
// folder, a device node, a pipe) is refused untouched. A symbolic link is
// followed on POSIX systems, so the file it names is replaced and the link
// stays; on Windows a link is refused. A file the user may not write is not
// replaced. An existing file keeps its permissions. On Windows `path` is
// UTF-8, as the 8-bit code page cannot hold every file name. Returns the
// bytes written, 0 on any failure, in which case `path` is as it was before
// and no temporary file is left behind.
int32_t write_file_replacing(const char* path, const void* data, uint32_t length);

// Removes the temporary file that write_file_replacing is writing at this
// moment, if any. Safe to call from a signal handler (on Windows, from the
// thread that a Ctrl-C starts): a program that ends on SIGTERM or SIGINT
// calls it so that no half-written file is left behind.
void remove_pending_temporary_file();
