#include "content/levels/component_kind.h"

namespace game::content {

std::vector<ComponentKind> HazardKinds() { return {}; }

}  // namespace game::content
