// Inputs are opened so that they cannot block. Opening a FIFO for reading
// waits for a writer, and reading a terminal or a socket waits for data:
// named in place of a file, any of them would hang the command, perhaps with
// the device held. Only regular files are read; anything else is refused
// with the reason before a byte is read.
//
// Names are in the form of catalog/file_names.h: the system's bytes on
// POSIX, UTF-8 on Windows.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

// A C runtime descriptor open for reading (blocking reads, as a regular
// file's always complete), or -1 with `reason` set, a phrase that follows
// the file's name: "no such file", "a folder", "a FIFO (named pipe), not a
// regular file", the system's error text, ... The caller closes it (close, or _close on Windows), or hands it
// to QFile with AutoCloseHandle.
int open_regular_file(const std::string& path, std::string& reason);

// Reads the whole of a regular file of at most `limit` bytes into `bytes`.
// False with `reason` when it cannot be opened as above, is larger, or a
// read fails.
bool read_regular_file(const std::string& path, std::string& bytes, std::string& reason,
                       uint64_t limit = std::numeric_limits<uint64_t>::max());
