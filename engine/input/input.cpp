/*
 * Queues pointer and key events in arrival order; Sample() replays them into the state the getters
 * read. Touches pass a filter first, which lets one finger at a time through as the pointer. Key
 * names are lower-cased both when queued and when asked for, so the two sides match.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string KeyName(std::string_view name) {
  std::string folded(name);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, and a signed char is negative for bytes above 127.
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

}  // namespace

bool Input::GetKeyDown(std::string_view name) const { return keysDown_.contains(KeyName(name)); }
bool Input::GetKeyUp(std::string_view name) const { return keysUp_.contains(KeyName(name)); }
bool Input::GetKey(std::string_view name) const { return keysHeld_.contains(KeyName(name)); }

void Input::InjectPointerDown(Vec2 screenPosition) { queue_.push_back(PointerEvent{PointerEvent::Kind::Down, screenPosition}); }
void Input::InjectPointerMove(Vec2 screenPosition) { queue_.push_back(PointerEvent{PointerEvent::Kind::Move, screenPosition}); }
void Input::InjectPointerUp(Vec2 screenPosition) { queue_.push_back(PointerEvent{PointerEvent::Kind::Up, screenPosition}); }
void Input::InjectFingerDown(std::int64_t finger, Vec2 screenPosition) {
  if (primaryFinger_) return;
  primaryFinger_ = finger;
  InjectPointerDown(screenPosition);
}

void Input::InjectFingerMove(std::int64_t finger, Vec2 screenPosition) {
  if (primaryFinger_ == finger) InjectPointerMove(screenPosition);
}

void Input::InjectFingerUp(std::int64_t finger, Vec2 screenPosition) {
  if (primaryFinger_ != finger) return;
  // Freed as the event arrives, not in Sample(), so another finger landing before the next frame
  // can already take over the pointer.
  primaryFinger_.reset();
  InjectPointerUp(screenPosition);
}

void Input::InjectKeyDown(std::string_view name) { queue_.push_back(KeyEvent{KeyName(name), true}); }
void Input::InjectKeyUp(std::string_view name) { queue_.push_back(KeyEvent{KeyName(name), false}); }

void Input::InjectKeyPress(std::string_view name) {
  InjectKeyDown(name);
  InjectKeyUp(name);
}

void Input::Sample() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  if (!keysDown_.empty()) keysDown_.clear();
  if (!keysUp_.empty()) keysUp_.clear();
  if (queue_.empty()) return;  // most frames: nothing happened
  // Take the queue first: anything injected from here on waits for the next frame.
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& event : events) std::visit([this](const auto& e) { Apply(e); }, event);
}

void Input::Apply(const PointerEvent& event) {
  // Several events in one frame overwrite each other here: a press at A and a move to B leave only
  // B to read.
  position_ = event.position;
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      // A press while already held does not count as new. Down, up, down in one frame ends with
      // pressed, released and held all true.
      if (!held_) pressedThisFrame_ = true;
      held_ = true;
      break;
    case PointerEvent::Kind::Up:
      if (held_) releasedThisFrame_ = true;
      held_ = false;
      break;
    case PointerEvent::Kind::Move:
      break;
  }
}

void Input::Apply(const KeyEvent& event) {
  if (event.down) {
    // insert() tells whether the name was new, so a second down of a held key is not reported
    // again; likewise an up for a key not held is dropped.
    if (keysHeld_.insert(event.name).second) keysDown_.insert(event.name);
  } else if (keysHeld_.erase(event.name) > 0) {
    keysUp_.insert(event.name);
  }
}

}  // namespace engine
