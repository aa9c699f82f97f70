// The temporary files of write_file_replacing (POSIX): "TARGET.kestrel-PID-N"
// beside the target. A process killed while it writes one cannot remove it
// itself unless its signal handler does; the next write to the same target
// removes what ended processes left behind.
#pragma once

#include <string>

// The temporary name for `target` and the N-th file of this process.
std::string temporary_file_name(const std::string& target, unsigned n);

// Removes the temporary files of `target` whose process no longer runs.
void remove_stale_temporary_files(const std::string& target);

// The file being written now, for remove_pending_temporary_file; an empty
// name when none is.
void set_pending_temporary_file(const std::string& name);
