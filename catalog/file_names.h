// File names as our own code carries them, in a std::string: on POSIX
// systems the bytes the system names the file by; on Windows UTF-8, since
// its names are UTF-16 and its 8-bit code page cannot hold every name a user
// gives a folder or a dump. Qt's QString::toStdString gives this form on
// both. file_names_posix.cpp and file_names_win32.cpp are the two halves.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The path that the name stands for, for std::filesystem and the streams.
std::filesystem::path filePath(const std::string& name);

// A path's name, back in the form above.
std::string fileName(const std::filesystem::path& path);

// std::fopen for such a name.
std::FILE* openFile(const std::string& name, const char* mode);
