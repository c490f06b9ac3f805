#pragma once
// The reward callback of a rewarded ad: a callable without arguments or result that grants what
// the player watched the ad for. Each ad source names its own type (AdsManager::RewardUserDelegate,
// MediationHandler::RewardUserDelegate); they share this shape but do not convert into each other,
// so a reward meant for one source is never handed to the other by mistake.

#include <functional>
#include <utility>

namespace game {

template <class Source>
class RewardDelegate {
 public:
  RewardDelegate() = default;
  explicit RewardDelegate(std::function<void()> grant) : grant_(std::move(grant)) {}

  explicit operator bool() const { return static_cast<bool>(grant_); }
  /// Grants the reward; an empty callback does nothing.
  void operator()() const {
    if (grant_) grant_();
  }

 private:
  std::function<void()> grant_;
};

}  // namespace game
