#include "jobs/engine/script_include.h"

#include "jobs/engine/script_files.h"

#include "files/input_file.h"

#include <sqstdio.h>

#include <filesystem>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string kLibraryPrefix = "lib/";

// Stack slots of the native: the environment, the name, then the three
// free variables the closure carries.
constexpr SQInteger kNameSlot = 2;
constexpr SQInteger kFolderSlot = 3;
constexpr SQInteger kLibrarySlot = 4;
constexpr SQInteger kIncludedSlot = 5;

bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// No absolute path of any system, no drive letter, no way up: only names
// below the folder.
bool isPlainRelative(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::istringstream parts(name + "/");
    std::string part;
    // A trailing separator would make an empty last part.
    if (name.back() == '/')
        return false;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

std::string canonical(const std::string& path)
{
    std::error_code error;
    const fs::path real = fs::canonical(fs::u8path(path), error);
    return error ? std::string() : real.generic_u8string();
}

// The file's real path when it lies inside `folder` after every symbolic
// link of both is followed; empty when it does not exist.
std::string insideFolder(const std::string& folder, const std::string& name, bool& outside)
{
    outside = false;
    const std::string real = canonical(folder + "/" + name);
    if (real.empty())
        return {};
    const std::string root = canonical(folder);
    if (root.empty() || !startsWith(real, root + "/")) {
        outside = true;
        return {};
    }
    return real;
}

std::string quoted(const std::string& name)
{
    return "include(\"" + name + "\")";
}

bool alreadyIncluded(HSQUIRRELVM v, const std::string& path)
{
    sq_pushstring(v, path.c_str(), static_cast<SQInteger>(path.size()));
    if (SQ_SUCCEEDED(sq_get(v, kIncludedSlot))) {
        sq_pop(v, 1);
        return true;
    }
    sq_pushstring(v, path.c_str(), static_cast<SQInteger>(path.size()));
    sq_pushbool(v, SQTrue);
    sq_newslot(v, kIncludedSlot, SQFalse);
    return false;
}

SQInteger includeNative(HSQUIRRELVM v)
{
    const SQChar* text = nullptr;
    if (sq_gettop(v) != kIncludedSlot || SQ_FAILED(sq_getstring(v, kNameSlot, &text)))
        return sq_throwerror(v, "include takes one argument, the file's name as a string");
    const SQChar* folder = nullptr;
    const SQChar* library = nullptr;
    sq_getstring(v, kFolderSlot, &folder);
    sq_getstring(v, kLibrarySlot, &library);
    const std::string name = text;
    std::string reason;
    const std::string path = resolve_script_include(name, folder, library, reason);
    if (path.empty())
        return sq_throwerror(v, reason.c_str());
    const std::string opened = script_file_name(path);
    if (alreadyIncluded(v, opened))
        return 0;
    if (SQ_FAILED(sqstd_loadfile(v, opened.c_str(), SQTrue))) {
        const std::string failure = quoted(name) + ": " + shown_path(path) + " does not compile";
        return sq_throwerror(v, failure.c_str());
    }
    sq_pushroottable(v);
    // The script's own call reports an error raised in the file, once.
    if (SQ_FAILED(sq_call(v, 1, SQFalse, SQFalse)))
        return SQ_ERROR;
    sq_pop(v, 1);
    return 0;
}

std::string folderOf(const std::string& scriptPath)
{
    std::error_code error;
    fs::path absolute = fs::absolute(fs::u8path(scriptPath), error);
    if (error)
        absolute = fs::u8path(scriptPath);
    return absolute.lexically_normal().parent_path().generic_u8string();
}

}  // namespace

std::string resolve_script_include(const std::string& name, const std::string& scriptFolder,
                                   const std::string& libraryFolder, std::string& reason)
{
    if (!isPlainRelative(name)) {
        reason = quoted(name) +
                 ": the name must be a relative path such as \"lib/NAME.nut\", without \".\" or \"..\" parts";
        return {};
    }
    bool outside = false;
    std::string path = insideFolder(scriptFolder, name, outside);
    std::string where = scriptFolder;
    if (path.empty() && !outside && startsWith(name, kLibraryPrefix)) {
        path = insideFolder(libraryFolder, name.substr(kLibraryPrefix.size()), outside);
        where = libraryFolder;
    }
    if (outside) {
        reason = quoted(name) + ": the file leads outside " + shown_path(where);
        return {};
    }
    if (path.empty()) {
        reason = startsWith(name, kLibraryPrefix)
                     ? quoted(name) + ": no such file in " + shown_path(scriptFolder) + " nor in " +
                           shown_path(libraryFolder)
                     : quoted(name) + ": no such file in " + shown_path(scriptFolder);
        return {};
    }
    // Squirrel's loader would wait forever on a FIFO.
    std::string why;
    const int descriptor = open_regular_file(path, why);
    if (descriptor < 0) {
        reason = quoted(name) + ": " + shown_path(path) + ": " + why;
        return {};
    }
    close_input_file(descriptor);
    return path;
}

void register_script_include(HSQUIRRELVM v, const std::string& scriptPath, const std::string& libraryFolder)
{
    const std::string folder = folderOf(scriptPath);
    sq_pushroottable(v);
    sq_pushstring(v, "include", -1);
    // sq_newclosure takes the free variables from the top down: the last
    // pushed becomes the first.
    sq_newtable(v);
    sq_pushstring(v, libraryFolder.c_str(), static_cast<SQInteger>(libraryFolder.size()));
    sq_pushstring(v, folder.c_str(), static_cast<SQInteger>(folder.size()));
    sq_newclosure(v, includeNative, 3);
    sq_newslot(v, -3, SQFalse);
    sq_pop(v, 1);
}
