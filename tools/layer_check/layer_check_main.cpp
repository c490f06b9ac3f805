// inkroad_layer_check MANIFEST ROOT: fails when a source includes a header its target does not
// depend on, or when the targets depend on each other in a cycle. Part of the test suite.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/layer_check/layer_check.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: inkroad_layer_check MANIFEST PROJECT_ROOT\n";
    return 2;
  }
  std::ifstream manifest(argv[1]);
  if (!manifest) {
    std::cerr << "layer check: cannot read the manifest " << argv[1] << "\n";
    return 2;
  }
  try {
    const auto targets = tools::ReadManifest(manifest);
    const auto cycles = tools::FindCycles(targets);
    const auto includes = tools::FindUndeclaredIncludes(targets, argv[2]);
    for (const auto& cycle : cycles) std::cerr << "layer check: the targets form a cycle: " << cycle << "\n";
    for (const auto& include : includes) std::cerr << include << "\n";
    if (!cycles.empty() || !includes.empty()) {
      std::cerr << "layer check: " << cycles.size() << " cycle(s), " << includes.size()
                << " undeclared include(s); name the dependency in the target's CMakeLists.txt or move the code\n";
      return 1;
    }
    std::cout << "layer check: " << targets.size() << " targets, one-way, every include declared\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "layer check: " << error.what() << "\n";
    return 2;
  }
}
