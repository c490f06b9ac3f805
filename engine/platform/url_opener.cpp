/*
 * Starts programs directly from an argument list and remembers the children started for addresses,
 * so that their exits can be collected later without blocking.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/base/log.h"

extern char** environ;

namespace engine {

std::optional<pid_t> SpawnProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  // The pointers lead into the caller's strings, which outlive the spawn call; the cast is there
  // because the call takes char*.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Error("cannot start " + program + ": " + std::strerror(error));
    return std::nullopt;
  }
  return child;
}

bool SpawnUrlOpener::Open(const std::string& url) {
  ReapFinished();
  const auto child = SpawnProcess(program_, {url});
  if (child) children_.push_back(*child);
  return child.has_value();
}

void SpawnUrlOpener::ReapFinished() {
  // With WNOHANG, waitpid gives 0 while the child still runs, which keeps it listed. Its id
  // (finished) or -1 (an error) drops it.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
