#include "content/levels/component_kind.h"

namespace game::content {

std::vector<ComponentKind> TeleportKinds() { return {}; }

}  // namespace game::content
