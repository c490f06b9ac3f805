#pragma once
// A setting of the UI layout (an element's anchors, pivot, position and size, a canvas's
// scaling) that counts its changes.
//
// What is worked out from the layout every frame (the world point under an element) would
// otherwise have to read every setting of every element above it to learn that nothing moved.
// Instead each change of a layout value, and the making or dropping of one (an element or a
// canvas added or removed), moves the layout revision on, and a reader compares one number.
// The revision is one for the process: a change in another world only makes a reader look again
// for nothing.

#include <cstdint>
#include <cstring>

namespace engine {

/// Moves on whenever any layout value changes, is made or is dropped.
std::uint64_t UiLayoutRevision();
/// Moves the revision on.
void NoteUiLayoutChange();

template <class T>
class LayoutValue {
 public:
  // Not explicit, and read back as a T: a setting is written and read as the value it holds.
  LayoutValue(const T& value = T{}) : value_(value) { NoteUiLayoutChange(); }
  LayoutValue(const LayoutValue& other) : LayoutValue(other.value_) {}
  ~LayoutValue() { NoteUiLayoutChange(); }

  /// Writing the value already held (bit for bit) is no change.
  LayoutValue& operator=(const T& value) {
    if (std::memcmp(&value_, &value, sizeof(T)) != 0) {
      value_ = value;
      NoteUiLayoutChange();
    }
    return *this;
  }
  LayoutValue& operator=(const LayoutValue& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  /// The value, where a conversion is not enough (a member such as .x, a template's argument).
  const T& value() const { return value_; }
  friend bool operator==(const LayoutValue& a, const T& b) { return a.value_ == b; }

 private:
  T value_;
};

}  // namespace engine
