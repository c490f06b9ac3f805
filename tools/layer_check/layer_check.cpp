/*
 * Turns the manifest text into targets, then answers two questions about them. Dependency names
 * become indexes into the target list, and both checks work on those indexes, so the list must
 * keep its order between steps. The cycle search walks the direct dependencies depth first. The
 * include check takes everything each target reaches, works out which targets own each folder and
 * file, and then reads the sources line by line. Problems come back as text; exceptions are left
 * for a malformed manifest or a failing file system call.
 */
#include "tools/layer_check/layer_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Splits at any run of whitespace, so doubled spaces give no empty words and an empty field gives
// an empty list.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// Target index by name, for the targets of the manifest only.
std::map<std::string, std::size_t> IndexByName(const std::vector<Target>& targets) {
  std::map<std::string, std::size_t> index;
  // emplace keeps the first entry, so a name listed twice stands for its earlier target.
  for (std::size_t i = 0; i < targets.size(); ++i) index.emplace(targets[i].name, i);
  return index;
}

/// The manifest's targets each one depends on directly.
std::vector<std::vector<std::size_t>> DirectDeps(const std::vector<Target>& targets) {
  const auto index = IndexByName(targets);
  std::vector<std::vector<std::size_t>> deps(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (const std::string& dep : targets[i].deps) {
      // A name missing from the manifest, such as SDL2::SDL2, is dropped here, which keeps outside
      // libraries out of both checks.
      if (auto found = index.find(dep); found != index.end()) deps[i].push_back(found->second);
    }
  }
  return deps;
}

/// For each target, every target it reaches through its dependencies.
std::vector<std::set<std::size_t>> Reachable(const std::vector<Target>& targets) {
  const auto deps = DirectDeps(targets);
  std::vector<std::set<std::size_t>> reach(targets.size());
  for (std::size_t start = 0; start < targets.size(); ++start) {
    std::vector<std::size_t> pending = deps[start];
    while (!pending.empty()) {
      const std::size_t next = pending.back();
      pending.pop_back();
      // A target already reached is not expanded again; without this a cycle would keep the loop
      // running forever. The start itself enters its set only when it lies on a cycle.
      if (!reach[start].insert(next).second) continue;
      pending.insert(pending.end(), deps[next].begin(), deps[next].end());
    }
  }
  return reach;
}

/// The project file a quoted include names: from the project root, else beside the includer.
std::string ResolveInclude(const std::string& include, const fs::path& includer, const fs::path& root) {
  // The path is normalized so that "mid/../low/low.h" becomes "low/low.h" and its folder matches
  // the keys of the owner maps.
  if (fs::is_regular_file(root / include)) return fs::path(include).lexically_normal().generic_string();
  const fs::path beside = includer.parent_path() / include;
  if (fs::is_regular_file(root / beside)) return beside.lexically_normal().generic_string();
  return {};
}

bool IsCode(const fs::path& file) {
  static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  return extensions.contains(file.extension().string());
}

std::string Folder(const std::string& file) { return fs::path(file).parent_path().generic_string(); }

// The set is ordered by index, so names appear in manifest order, as in "mid or mid_tool".
std::string Names(const std::set<std::size_t>& which, const std::vector<Target>& targets) {
  std::string names;
  for (std::size_t i : which) names += (names.empty() ? "" : " or ") + targets[i].name;
  return names;
}

}  // namespace

std::vector<Target> ReadManifest(std::istream& in) {
  std::vector<Target> targets;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    // getline yields no field after a final tab, so a target with an empty source list would
    // otherwise come out with three fields instead of four.
    if (line.back() == '\t') fields.emplace_back();
    // The count is tested first because the later conditions index into fields.
    const bool known = fields.size() == 4 && Words(fields[0]).size() == 1 && (fields[1] == "library" || fields[1] == "program");
    if (!known) {
      throw std::runtime_error("manifest line " + std::to_string(number) +
                               " is not \"name<TAB>library|program<TAB>deps<TAB>sources\"");
    }
    targets.push_back({fields[0], fields[1] == "program", Words(fields[2]), Words(fields[3])});
  }
  return targets;
}

// A depth-first search in which onPath marks exactly the targets now in path. Meeting one of those
// again closes a cycle, while a done target has had its dependencies followed and is skipped.
std::vector<std::string> FindCycles(const std::vector<Target>& targets) {
  const auto deps = DirectDeps(targets);
  enum class Mark { unseen, onPath, done };
  std::vector<Mark> marks(targets.size(), Mark::unseen);
  std::vector<std::size_t> path;
  std::vector<std::string> cycles;
  std::function<void(std::size_t)> visit = [&](std::size_t at) {
    marks[at] = Mark::onPath;
    path.push_back(at);
    for (std::size_t next : deps[at]) {
      if (marks[next] == Mark::onPath) {
        std::string cycle;
        // The path may begin with targets that merely lead to the cycle, so the text starts at
        // next. With path cars, flow and next cars it reads "cars -> flow -> cars".
        for (auto i = std::find(path.begin(), path.end(), next); i != path.end(); ++i) cycle += targets[*i].name + " -> ";
        cycles.push_back(cycle + targets[next].name);
      } else if (marks[next] == Mark::unseen) {
        visit(next);
      }
    }
    path.pop_back();
    marks[at] = Mark::done;
  };
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (marks[i] == Mark::unseen) visit(i);
  }
  return cycles;
}

std::vector<std::string> FindUndeclaredIncludes(const std::vector<Target>& targets, const fs::path& root) {
  const auto reach = Reachable(targets);
  std::map<std::string, std::set<std::size_t>> folderOwners;
  std::map<std::string, std::set<std::size_t>> fileOwners;  // a listed source belongs to its targets only
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (const std::string& source : targets[i].sources) {
      const std::string file = fs::path(source).lexically_normal().generic_string();
      folderOwners[Folder(file)].insert(i);
      fileOwners[file].insert(i);
    }
  }
  for (const auto& [folder, owners] : folderOwners) {
    // Looks at the folder itself, not its subfolders, and throws if the folder does not exist
    // under root.
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !IsCode(entry.path())) continue;
      const std::string file = (fs::path(folder) / entry.path().filename()).generic_string();
      // An unlisted file, typically a header, gets all the owners of its folder; a listed source
      // keeps its narrower set.
      if (!fileOwners.contains(file)) fileOwners[file] = owners;
    }
  }

  // Matches quoted includes only, so <vector> is passed over. The last quote is escaped because a
  // bare one after the parenthesis would end the raw string.
  static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> problems;
  // The map is sorted by file, so reports do not depend on the order in which the directory was
  // listed.
  for (const auto& [file, includers] : fileOwners) {
    std::ifstream in(root / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, includeLine)) continue;
      const std::string header = ResolveInclude(match[1], file, root);
      const auto owners = folderOwners.find(Folder(header));
      // The folder of an empty path is the empty string, which is also the key for sources
      // directly in the root, so an unresolved header needs its own test.
      if (header.empty() || owners == folderOwners.end()) continue;
      // One includer that owns the header's folder or reaches an owner is enough. Equality is
      // tested apart because a target is normally not in its own reach set.
      const bool seen = std::any_of(includers.begin(), includers.end(), [&](std::size_t includer) {
        return std::any_of(owners->second.begin(), owners->second.end(),
                           [&](std::size_t owner) { return owner == includer || reach[includer].contains(owner); });
      });
      const auto isProgram = [&](std::size_t target) { return targets[target].program; };
      // A folder with even one library among its owners gets no exemption, and neither does a file
      // owned by libraries alone. That is why mid/mid.cpp may not include a fixture of low_tests,
      // while mid_tests may.
      const bool helper = std::all_of(owners->second.begin(), owners->second.end(), isProgram) &&
                          std::any_of(includers.begin(), includers.end(), isProgram);
      if (seen || helper) continue;
      problems.push_back(file + ":" + std::to_string(number) + ": includes " + header + " of " +
                         Names(owners->second, targets) + ", which " + Names(includers, targets) +
                         " does not depend on");
    }
  }
  return problems;
}

}  // namespace tools
