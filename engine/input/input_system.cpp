/*
 * Creates the Input service and registers a subsystem that samples it at the start of each frame.
 * The subsystem holds only a reference, so the service must outlive it.
 */
#include "engine/input/input_system.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

class InputSubsystem final : public Subsystem {
 public:
  explicit InputSubsystem(Input& input) : input_(input) {}
  void BeginFrame() override { input_.Sample(); }

 private:
  Input& input_;
};

}  // namespace

void InstallInput(Engine& engine) {
  Input& input = engine.services().Emplace<Input>();
  engine.AddSubsystem(std::make_unique<InputSubsystem>(input));
}

}  // namespace engine
