#include "engine/prefs/set_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace engine {
namespace {

constexpr int kMostCopies = 9999;

std::filesystem::path AsideName(const std::filesystem::path& file, int n) {
  std::filesystem::path target = file;
  target += ".damaged-" + std::to_string(n);
  return target;
}

/// Calls `place` with `<file>.damaged-1`, -2, … until it takes one: `place` answers 0, or the errno
/// that stopped it (EEXIST: the name is taken, try the next).
SetAsideResult PlaceAtFreeName(const std::filesystem::path& file,
                               const std::function<int(const std::filesystem::path&)>& place) {
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::filesystem::path target = AsideName(file, n);
    const int error = place(target);
    if (error == 0) return target;
    if (error != EEXIST) return std::string(std::strerror(error));
  }
  return "every name up to .damaged-" + std::to_string(kMostCopies) + " is taken";
}

/// Closes a file descriptor when it goes.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

/// Copies all of `from` into `to`; answers 0 or the errno that stopped it.
int CopyBytes(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return 0;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (ssize_t written = 0; written < got;) {
      const ssize_t put = ::write(to, buffer + written, static_cast<std::size_t>(got - written));
      if (put < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      written += put;
    }
  }
}

}  // namespace

SetAsideResult MoveAside(const std::filesystem::path& file, std::initializer_list<const char*> companions) {
  SetAsideResult moved = PlaceAtFreeName(file, [&file](const std::filesystem::path& target) {
    // RENAME_NOREPLACE: a move never lands on an earlier damaged file, even one made meanwhile.
    return ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  });
  if (const auto* target = std::get_if<std::filesystem::path>(&moved)) {
    for (const char* companion : companions) {
      std::filesystem::path from = file, to = *target;
      from += companion;
      to += companion;
      ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    }
  }
  return moved;
}

SetAsideResult CopyAside(const std::filesystem::path& file) {
  const Descriptor source{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (source.fd < 0) return std::string(std::strerror(errno));
  struct stat status {};
  if (::fstat(source.fd, &status) != 0) return std::string(std::strerror(errno));
  return PlaceAtFreeName(file, [&](const std::filesystem::path& target) {
    // O_EXCL: a copy never lands on an earlier damaged file either.
    const Descriptor copy{::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777)};
    if (copy.fd < 0) return errno;
    int error = ::lseek(source.fd, 0, SEEK_SET) < 0 ? errno : CopyBytes(source.fd, copy.fd);
    if (error == 0 && ::fsync(copy.fd) != 0) error = errno;
    if (error != 0) ::unlink(target.c_str());  // half a copy is no copy
    return error;
  });
}

}  // namespace engine
