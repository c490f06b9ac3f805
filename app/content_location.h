#pragma once
// Where the game's authored content (config/ and levels/) is read from, so that the program runs
// from its build folder, from a folder it was copied to with its content, and from an install.

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

/// The folders tried for a program that lives in `executableDir`, in order: `content/` beside
/// it, then the installed data folder (`share/inkroad/content` of the prefix above `bin/`).
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executableDir);

/// `requested` when it is not empty (`--content DIR` wins); otherwise the first candidate that
/// holds a `config/` folder, or nullopt when none does.
std::optional<std::filesystem::path> FindContentDir(const std::filesystem::path& requested,
                                                    const std::filesystem::path& executableDir);

/// The folder of the running program; empty when the system cannot say.
std::filesystem::path ExecutableDir();

}  // namespace app
