#include "content/levels/component_kind.h"

namespace game::content {

std::vector<ComponentKind> FigureKinds() { return {}; }

}  // namespace game::content
