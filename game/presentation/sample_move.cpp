/*
 * Runs tweened slides that report their end through callbacks. For TweenMoveOnce the callback
 * lists drive the sequence: OnEnable hooks them and slides out, Reset then calls ResetObject,
 * which waits and slides back, and Close calls Inactive. The hooks must be in place before the
 * first slide ends, or the sequence stops there.
 */
#include "game/presentation/sample_move.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace game {

void SampleMove::Forward() {
  // The callback is copied into the tween, so changing forwardEnd during a slide affects only
  // later calls to Forward.
  services().Get<engine::Tweens>().MoveLocal(gameObject(), offset, time).OnComplete([end = forwardEnd] {
    if (end) end();
  });
}

void SampleMove::Backward() {
  services().Get<engine::Tweens>().MoveLocal(gameObject(), originalPosition, time).OnComplete([end = backwardEnd] {
    if (end) end();
  });
}

void CallbackList::Add(std::string name, std::function<void()> callback) {
  callbacks_.emplace_back(std::move(name), std::move(callback));
}

void CallbackList::Remove(const std::string& name) {
  std::erase_if(callbacks_, [&name](const auto& entry) { return entry.first == name; });
}

void CallbackList::Invoke() const {
  const auto callbacks = callbacks_;  // Inactive hides the element, whose OnDisable edits the list
  for (const auto& [name, callback] : callbacks) callback();
}

void TweenMoveOnce::OnEnable() {
  rect_ = GetComponent<engine::RectTransform>();
  // The stored callbacks hold a handle instead of a raw pointer, so they do nothing once the
  // component is gone.
  engine::Handle<TweenMoveOnce> self(this);
  Reset.Add("ResetObject", [self] { if (auto* move = self.get()) move->ResetObject(); });
  Close.Add("Inactive", [self] { if (auto* move = self.get()) move->Inactive(); });
  // Read anew on each enable: wherever the element stands now becomes the place it slides back to.
  if (rect_) tempPos = {rect_->anchoredPosition.value(), 0.0f};
  StartRoutine(SlideOut());
}

void TweenMoveOnce::OnDisable() {
  // Without these removals each enable would add another hook, and one finished slide would start
  // several returns.
  Reset.Remove("ResetObject");
  Close.Remove("Inactive");
}

void TweenMoveOnce::ResetObject() { StartRoutine(SlideBackLater()); }

void TweenMoveOnce::Inactive() { gameObject().SetActive(false); }

engine::Routine TweenMoveOnce::SlideOut() {
  Slide(target, &TweenMoveOnce::Reset);
  co_await engine::NextFrame();
}

engine::Routine TweenMoveOnce::SlideBackLater() {
  co_await engine::Wait(delay);
  Slide({tempPos.x, tempPos.y}, &TweenMoveOnce::Close);
}

// `done` names a list by member pointer, so the list is read when the slide ends and includes
// callbacks added meanwhile.
void TweenMoveOnce::Slide(engine::Vec2 to, CallbackList TweenMoveOnce::*done) {
  if (!rect_) return;
  engine::Handle<engine::RectTransform> rect(rect_);
  engine::Handle<TweenMoveOnce> self(this);
  services()
      .Get<engine::Tweens>()
      .Vector2(gameObject(), rect_->anchoredPosition, to, speed,
               [rect](engine::Vec2 position) { if (auto* moved = rect.get()) moved->anchoredPosition = position; })
      .OnComplete([self, done] {
        if (auto* move = self.get()) (move->*done).Invoke();
      });
}

}  // namespace game
