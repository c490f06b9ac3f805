/*
 * Works out the data folder's path from the environment, with a fallback for each setting that is
 * missing.
 */
#include "engine/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kAppFolder = "inkroad";

std::filesystem::path HomeDir() {
  // An empty HOME counts as unset, since joining onto it would give a relative path.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // With no account entry either, the working directory is the last resort.
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / kAppFolder;
  }
  return HomeDir() / ".local" / "share" / kAppFolder;
}

}  // namespace engine
