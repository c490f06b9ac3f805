#pragma once
// Handing an address to the desktop (the system browser, or the app a deep link names), without a
// shell: the address travels as one argument, whatever characters it holds.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Starts opening `url`; false when that could not even be started.
  virtual bool Open(const std::string& url) = 0;
};

/// Runs `program URL` (xdg-open by default) and reaps the finished children on later calls.
class SpawnUrlOpener final : public UrlOpener {
 public:
  explicit SpawnUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~SpawnUrlOpener() override { ReapFinished(); }

  bool Open(const std::string& url) override;
  /// Collects the exit of every child that has finished, without waiting for the others.
  void ReapFinished();

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

/// Starts `program` (looked up on PATH) with exactly these arguments, no shell in between.
/// Answers the child's id, or nullopt after logging why it could not start.
std::optional<pid_t> SpawnProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace engine
