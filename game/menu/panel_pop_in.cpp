/*
 * Restarts a scale tween on each enable, cancelling the panel's earlier tweens first so that two
 * never drive the scale together.
 */
#include "game/menu/panel_pop_in.h"

#include "engine/object/object.h"
#include "engine/tween/tweens.h"

namespace game {

void PanelPopIn::OnEnable() {
  engine::Object& panel = gameObject();
  auto& tweens = services().Get<engine::Tweens>();
  tweens.Cancel(panel);
  panel.transform().SetLocalScale({kStartScale, kStartScale, 1.0f});
  tweens.Scale(panel, {1.0f, 1.0f, 1.0f}, kSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace game
