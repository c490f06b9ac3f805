#pragma once
// The layers of the build, checked. A target may include the headers of its own folders and of
// the targets it depends on, directly or through their dependencies; no target may depend on
// itself through others. The build writes its targets to a manifest; these read it and the
// sources it names, and say what breaks the rule.

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace tools {

/// One target of the build, as CMake declared it.
struct Target {
  std::string name;
  bool program = false;              ///< an executable (a test, a tool): nothing can depend on it
  std::vector<std::string> deps;     ///< the libraries it links, as named (outside ones too)
  std::vector<std::string> sources;  ///< its source files, relative to the project root
};

/// Reads the manifest: one target a line, "name<TAB>kind<TAB>deps<TAB>sources" (kind "library"
/// or "program"), each list separated by spaces. Throws std::runtime_error naming the line that does not have that form.
std::vector<Target> ReadManifest(std::istream& in);

/// Every cycle between the listed targets, one "a -> b -> a" each; outside libraries are ignored.
std::vector<std::string> FindCycles(const std::vector<Target>& targets);

/// Every include of a project header that no target owning the including file may see, as
/// "file:line: ..." naming both targets. A header belongs to the targets whose sources share
/// its folder. A folder no target owns, or one owned by programs only (the fixtures of a test
/// folder), holds helpers: any program may include them, since no program can depend on another.
std::vector<std::string> FindUndeclaredIncludes(const std::vector<Target>& targets, const std::filesystem::path& root);

}  // namespace tools
