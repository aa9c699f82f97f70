#include "include_layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {
namespace {

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Build trees, the downloaded third-party sources and version control hold
// nothing of ours to check.
bool skipped(const fs::path& relative)
{
    const std::string first = relative.begin()->string();
    return first.rfind("build", 0) == 0 || first == ".cache" || first == ".git";
}

std::string rulePart(const std::string& readme)
{
    const std::size_t at = readme.find("May depend on");
    if (at == std::string::npos)
        return {};
    std::size_t end = readme.find("\n\n", at);
    std::string paragraph = readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (const char* forbidding : {"Never", "never on", "Must not", "must not"}) {
        const std::size_t cut = paragraph.find(forbidding);
        if (cut != std::string::npos)
            paragraph.resize(cut);
    }
    return paragraph;
}

// The folder whose rule governs a file: the deepest one with a rule.
std::string owner(const std::string& file, const std::map<std::string, std::set<std::string>>& rules)
{
    std::string best;
    for (const auto& [folder, allowed] : rules)
        if (file.rfind(folder, 0) == 0 && folder.size() > best.size())
            best = folder;
    return best;
}

bool allowedBy(const std::set<std::string>& allowed, const std::string& target)
{
    return std::any_of(allowed.begin(), allowed.end(), [&](const std::string& entry) {
        return entry.back() == '/' ? target.rfind(entry, 0) == 0 : target == entry;
    });
}

}  // namespace

LayerRule parseRule(const std::string& readmeText, const std::string& folder)
{
    LayerRule rule;
    const std::string part = rulePart(readmeText);
    if (part.empty())
        return rule;
    // Folder names end in '/' (`ui/`, sim/boards/); a file is named with its
    // folder (`jobs/ines_header.cpp`).
    static const std::regex reference(R"(([a-z_]+/)+([a-z_]+\.(h|cpp))?)");
    std::vector<std::string> named;
    for (std::sregex_iterator it(part.begin(), part.end(), reference), end; it != end; ++it)
        named.push_back(it->str());
    rule.allowed.insert(named.begin(), named.end());
    const bool transitive = part.find("what it depends on") != std::string::npos ||
                            part.find("what lies below it") != std::string::npos ||
                            part.find("what is below it") != std::string::npos;
    if (transitive)
        for (const std::string& name : named)
            if (name.back() == '/' && name != folder)
                rule.transitiveFrom.push_back(name);
    return rule;
}

std::map<std::string, std::set<std::string>> folderRules(const std::string& root)
{
    std::map<std::string, LayerRule> parsed;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path relative = fs::relative(entry.path(), root);
        if (skipped(relative) || entry.path().filename() != "README.md" || relative.parent_path().empty())
            continue;
        const std::string folder = relative.parent_path().generic_string() + "/";
        const std::string text = fileText(entry.path());
        if (!rulePart(text).empty())
            parsed[folder] = parseRule(text, folder);
    }
    std::map<std::string, std::set<std::string>> rules;
    for (const auto& [folder, rule] : parsed) {
        std::set<std::string> allowed = rule.allowed;
        std::vector<std::string> pending = rule.transitiveFrom;
        std::set<std::string> seen;
        while (!pending.empty()) {
            const std::string next = pending.back();
            pending.pop_back();
            if (!seen.insert(next).second || !parsed.count(next))
                continue;
            const LayerRule& below = parsed.at(next);
            allowed.insert(below.allowed.begin(), below.allowed.end());
            pending.insert(pending.end(), below.transitiveFrom.begin(), below.transitiveFrom.end());
        }
        rules[folder] = allowed;
    }
    return rules;
}

std::vector<std::string> layerViolations(const std::string& root)
{
    const auto rules = folderRules(root);
    std::vector<std::string> sources;
    std::map<std::string, std::vector<std::string>> byName;  // "x.h" -> every path ending in it
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path relative = fs::relative(entry.path(), root);
        if (skipped(relative) || !entry.is_regular_file())
            continue;
        const std::string path = relative.generic_string();
        const std::string extension = relative.extension().string();
        if (extension == ".h" || extension == ".cpp")
            sources.push_back(path);
        byName[relative.filename().string()].push_back(path);
    }
    std::sort(sources.begin(), sources.end());

    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const std::string& source : sources) {
        const std::string folder = owner(source, rules);
        std::istringstream text(fileText(fs::path(root) / source));
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string named = match[1];
            const fs::path beside = (fs::path(source).parent_path() / named).lexically_normal();
            std::vector<std::string> targets;
            bool unqualified = false;
            if (fs::exists(fs::path(root) / beside))
                targets.push_back(beside.generic_string());
            else if (fs::exists(fs::path(root) / named))
                targets.push_back(fs::path(named).lexically_normal().generic_string());
            else {  // neither beside it nor named from the source root
                unqualified = true;
                for (const std::string& candidate : byName[fs::path(named).filename().string()])
                    if (candidate.size() > named.size() &&
                        candidate.compare(candidate.size() - named.size(), named.size(), named) == 0 &&
                        candidate[candidate.size() - named.size() - 1] == '/')
                        targets.push_back(candidate);
            }
            const std::string where = source + ":" + std::to_string(number) + ": includes " + named;
            if (targets.size() > 1) {
                found.push_back(where + " (several files of that name: qualify it with its folder)");
                continue;
            }
            if (targets.empty())
                continue;  // generated or third-party: not ours to place
            const std::string& target = targets.front();
            if (unqualified) {
                found.push_back(where + " (a header of another folder: write #include \"" + target + "\")");
                continue;
            }
            if (folder.empty())
                continue;  // tests and the like: no layer rule to keep
            if (owner(target, rules) != folder && !allowedBy(rules.at(folder), target))
                found.push_back(where + " (" + target + ": " + folder + " may not depend on it)");
        }
    }
    return found;
}

namespace {

using ModuleGraph = std::map<std::string, std::set<std::string>>;

std::string moduleOf(const fs::path& relative)
{
    return (relative.parent_path() / relative.stem()).generic_string();
}

ModuleGraph moduleGraph(const std::string& root, const std::string& folder)
{
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    ModuleGraph graph;
    const fs::path base = fs::path(root) / folder;
    if (!fs::is_directory(base))
        return graph;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        const fs::path relative = fs::relative(entry.path(), root);
        const std::string extension = relative.extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string module = moduleOf(relative);
        graph[module];
        std::istringstream text(fileText(entry.path()));
        std::string line;
        while (std::getline(text, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, includeLine))
                continue;
            const fs::path beside = (relative.parent_path() / std::string(match[1])).lexically_normal();
            const fs::path named = fs::path(std::string(match[1])).lexically_normal();
            const fs::path target = fs::exists(fs::path(root) / beside) ? beside : named;
            if (!fs::exists(fs::path(root) / target) || target.generic_string().rfind(folder, 0) != 0)
                continue;
            if (moduleOf(target) != module)
                graph[module].insert(moduleOf(target));
        }
    }
    return graph;
}

// Depth first; a module met again while it is still on the way is a circle.
void findCircles(const ModuleGraph& graph, const std::string& module, std::vector<std::string>& way,
                 std::set<std::string>& done, std::vector<std::string>& circles)
{
    way.push_back(module);
    for (const std::string& next : graph.at(module)) {
        const auto on = std::find(way.begin(), way.end(), next);
        if (on != way.end()) {
            std::string circle;
            for (auto it = on; it != way.end(); ++it)
                circle += *it + " -> ";
            circles.push_back(circle + next);
        } else if (!done.count(next) && graph.count(next)) {
            findCircles(graph, next, way, done, circles);
        }
    }
    way.pop_back();
    done.insert(module);
}

}  // namespace

std::vector<std::string> includeCircles(const std::string& root, const std::string& folder)
{
    const ModuleGraph graph = moduleGraph(root, folder);
    std::vector<std::string> circles;
    std::set<std::string> done;
    for (const auto& [module, includes] : graph) {
        std::vector<std::string> way;
        if (!done.count(module))
            findCircles(graph, module, way, done, circles);
    }
    return circles;
}

}  // namespace layers
