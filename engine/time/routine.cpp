#include "engine/time/routine.h"

#include <exception>

#include "engine/base/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the game carries on.
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown error");
  }
}

}  // namespace engine
