#pragma once
// Keeping a damaged data file (the saved store, the reminders) for whoever wants to look at it
// or mend it: it goes beside the original as `<file>.damaged-N`, the first N from 1 not taken, so
// a second damaged file never lands on an earlier one.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>

namespace engine {

/// Where `file` went, or why it could not go.
using SetAsideResult = std::variant<std::filesystem::path, std::string>;

/// Moves `file` to the first free `<file>.damaged-N`, and each `<file><companion>` that exists
/// (an SQLite journal, say) to `<file>.damaged-N<companion>` with it.
SetAsideResult MoveAside(const std::filesystem::path& file, std::initializer_list<const char*> companions = {});

/// Copies `file` byte for byte to the first free `<file>.damaged-N`; the original stays in use.
SetAsideResult CopyAside(const std::filesystem::path& file);

}  // namespace engine
