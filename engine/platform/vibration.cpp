/*
 * Turns each vibration request into one log event.
 */
#include "engine/platform/vibration.h"

#include "engine/base/log.h"

namespace engine {

void Vibration::Vibrate() { Log::Emit("vibrate"); }

}  // namespace engine
