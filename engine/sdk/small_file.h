#pragma once
// Reading the small data files the services keep beside the saved store (remote configuration,
// reminders, the analytics log), which anything may have replaced: only a regular file of a
// bounded size is read, and only a regular file is written, never a folder, a device that never
// ends (/dev/zero) or a FIFO that blocks until someone reads or writes its other end.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a look at a small file found.
struct SmallFile {
  enum class Kind { Missing, Read, Refused };
  Kind kind = Kind::Missing;
  std::string text;     ///< Read: the whole file
  std::string problem;  ///< Refused: why ("not a regular file", "larger than 1048576 bytes")
};

/// Reads `file` (following links) when it is a regular file of at most `largest` bytes.
SmallFile ReadSmallFile(const std::filesystem::path& file, std::uintmax_t largest);

/// Writes `text` to `file`, after what it holds with `append`, else in its place, creating it when
/// missing; answers why it could not ("not a regular file", "No space left on device"), or nothing.
std::optional<std::string> WriteSmallFile(const std::filesystem::path& file, std::string_view text, bool append);

/// Who a file is and when it last changed: a file is read again only when this changes.
struct FileStamp {
  std::uintmax_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0;
  int type = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of `file` (following links), or nothing when there is none.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

}  // namespace engine
