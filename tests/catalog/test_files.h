// Temporary folders and child processes for the catalogue tests.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/stream_contents.h"

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-catalog-XXXXXX").string();
        path_ = mkdtemp(&pattern[0]);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& content) const
    {
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

inline constexpr auto readFile = &kestrel_test::file_contents<std::string>;

inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct CommandResult {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs program with arguments (each quoted for the shell) and collects what
// it printed.
inline CommandResult runProgram(const std::string& program, std::initializer_list<std::string> arguments)
{
    TempDir dir;
    std::string command = shellQuoted(program);
    for (const std::string& argument : arguments)
        command += " " + shellQuoted(argument);
    command += " >" + shellQuoted(dir.file("out")) + " 2>" + shellQuoted(dir.file("err")) + " </dev/null";
    const int status = std::system(command.c_str());
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exitCode, readFile(dir.file("out")), readFile(dir.file("err"))};
}
