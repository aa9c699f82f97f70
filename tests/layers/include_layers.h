// Which of our own #include "..." lines cross a layer boundary. Each folder's
// README.md says what the folder may depend on, in a paragraph that begins
// "May depend on"; that paragraph is the rule, so the documentation and the
// build cannot drift apart unnoticed.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

// What one folder's README allows: folders (ending in '/') and single files,
// all relative to the source root.
struct LayerRule {
    std::set<std::string> allowed;
    std::vector<std::string> transitiveFrom;  // "and what it depends on"
};

// The rule of a README's "May depend on" paragraph, up to the first sentence
// part that forbids ("Never", "Must not"). `folder` is the README's folder.
LayerRule parseRule(const std::string& readmeText, const std::string& folder);

// Every folder under root (ending in '/', relative to it) whose README holds
// a rule, with that rule's transitive parts resolved.
std::map<std::string, std::set<std::string>> folderRules(const std::string& root);

// One line per include that its folder's rule does not allow, that names a
// header of another folder without that folder, or that names no file
// unambiguously: "FILE:LINE: includes PATH (FOLDER may not depend on it)",
// "FILE:LINE: includes PATH (a header of another folder: write #include
// "FOLDER/PATH")". Files without a rule (tests) are held to the include style
// only.
std::vector<std::string> layerViolations(const std::string& root);

// The circles among the modules of `folder` (a header and its .cpp are one
// module, named by their path without the extension): one line per circle
// found, "a -> b -> a". A module that includes another, whose file includes
// the first, is one; so is a longer way round.
std::vector<std::string> includeCircles(const std::string& root, const std::string& folder);

}  // namespace layers
