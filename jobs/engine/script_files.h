// The files the script host opens, named as the rest of Kestrel names them
// (files/input_file.h: the system's bytes on POSIX, UTF-8 on Windows).
#pragma once

#include <string>

// The name in the form Squirrel's own loader opens it with (fopen): the
// same bytes on POSIX, the ANSI code page on Windows.
std::string script_file_name(const std::string& path);

// Closes a descriptor from open_regular_file.
void close_input_file(int descriptor);

// Whether anything is there, following symbolic links.
bool path_exists(const std::string& path);

// The path as the user's system writes it (backslashes on Windows).
std::string shown_path(std::string path);
