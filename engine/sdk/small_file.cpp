/*
 * Reads, writes and stamps small files through POSIX calls. Reading and writing each open the
 * path, check the kind with fstat on the open descriptor, transfer in a loop and close, so the
 * file checked is the one used even if the path is replaced meanwhile. StampOf looks at the path
 * without opening it, which lets a caller skip an unneeded read.
 */
#include "engine/sdk/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SmallFile ReadSmallFile(const std::filesystem::path& file, std::uintmax_t largest) {
  // Opened without waiting (a FIFO with no writer would block), then checked on the open file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // No such file, or a parent that is not a folder, counts as Missing; other errors, such as
    // denied permission, are Refused.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {SmallFile::Kind::Refused, "", std::strerror(errno)};
  }
  SmallFile found;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    found = {SmallFile::Kind::Refused, "", "not a regular file"};
  } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
    found = {SmallFile::Kind::Refused, "", "larger than " + std::to_string(largest) + " bytes"};
  } else {
    found.kind = SmallFile::Kind::Read;
    char buffer[4096];
    ssize_t got = 0;
    // The file may grow after fstat, so the size is checked again here: with a limit of 1048576,
    // the text stops at 1052672 bytes at most, one buffer over.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && found.text.size() <= largest) {
      found.text.append(buffer, static_cast<std::size_t>(got));
    }
    if (got < 0) found = {SmallFile::Kind::Refused, "", std::strerror(errno)};
    if (found.text.size() > largest) found = {SmallFile::Kind::Refused, "", "grew past " + std::to_string(largest) + " bytes"};
  }
  ::close(fd);
  return found;
}

std::optional<std::string> WriteSmallFile(const std::filesystem::path& file, std::string_view text, bool append) {
  // Opened without waiting, as for reading: a FIFO nobody reads refuses at once (ENXIO), and one
  // somebody does is refused by the check on the open file.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(file.c_str(), flags, 0644);
  if (fd < 0) {
    // Saved first because the stat below may overwrite errno.
    const int openError = errno;
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return "not a regular file";
    return std::string(std::strerror(openError));
  }
  std::optional<std::string> problem;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) problem = "not a regular file";
  while (!problem && !text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      problem = std::strerror(errno);
    } else if (written == 0) {
      problem = "nothing more could be written";
    } else {
      // A write may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  // Closing can report a write error that was delayed; an earlier problem takes precedence.
  if (::close(fd) != 0 && !problem) problem = std::strerror(errno);
  return problem;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  // Device and inode reveal a file swapped for another of equal size and time.
  return FileStamp{static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
                   static_cast<std::uintmax_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                   static_cast<int>(status.st_mode & S_IFMT)};
}

}  // namespace engine
