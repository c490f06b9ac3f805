#include "app/content_location.h"

#include <SDL.h>

#include <system_error>

namespace app {

std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executableDir) {
  // INKROAD_INSTALLED_CONTENT is relative to the installed binary's folder, so an installed tree
  // keeps working wherever its prefix is moved.
  return {executableDir / "content", (executableDir / INKROAD_INSTALLED_CONTENT).lexically_normal()};
}

std::optional<std::filesystem::path> FindContentDir(const std::filesystem::path& requested,
                                                    const std::filesystem::path& executableDir) {
  if (!requested.empty()) return requested;
  for (const std::filesystem::path& candidate : ContentCandidates(executableDir)) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate / "config", error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path ExecutableDir() {
  char* base = SDL_GetBasePath();  // follows /proc/self/exe; needs no SDL subsystem
  if (base == nullptr) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

}  // namespace app
