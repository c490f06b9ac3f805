/*
 * Runs a single full-screen ad slot and remembers which banner units are up. Open fills the slot
 * and stamps the start time; Update, or PressClose from the drawn button, empties it through End.
 * The presentation is optional, so timing and results work the same without one.
 */
#include "engine/sdk/ad_screen.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

AdScreen::AdScreen(const Time& time, double playSeconds) : time_(time), playSeconds_(playSeconds) {}

bool AdScreen::Open(const std::string& net, const std::string& unit, AdKind kind, std::function<void(bool)> finished) {
  if (showing_) return false;
  showing_ = Showing{time_.unscaledTime, std::move(finished)};
  if (presentation_) presentation_->ShowFullScreen({net, unit, kind, playSeconds_}, [this] { PressClose(); });
  return true;
}

void AdScreen::PressClose() {
  if (showing_) End(false);
}

void AdScreen::Update() {
  if (!showing_) return;
  // Time left comes from the start stamp, so uneven frames add no drift: with 5 s to play, started
  // at 12.0, a frame at 15.5 leaves 1.5.
  const double left = playSeconds_ - (time_.unscaledTime - showing_->startedAt);
  if (left <= 1e-9) return End(true);
  if (presentation_) presentation_->ShowTimeLeft(left);
}

void AdScreen::ReportAway(bool away) const {
  if (away_) away_(away);
}

void AdScreen::End(bool playedToEnd) {
  // The slot is emptied before the callback runs, so `finished` may Open another ad. It must hold
  // a callable.
  auto finished = std::move(showing_->finished);
  showing_.reset();
  if (presentation_) presentation_->HideFullScreen();
  finished(playedToEnd);
}

void AdScreen::ShowBanner(const std::string& net, const std::string& unit, BannerPosition position) {
  banners_[unit] = position;
  if (presentation_) presentation_->ShowBanner(net, unit, position);
}

void AdScreen::HideBanner(const std::string& net, const std::string& unit) {
  banners_.erase(unit);
  if (presentation_) presentation_->HideBanner(net, unit);
}

float AdScreen::bottomBannerHeight() const {
  const bool atBottom = std::any_of(banners_.begin(), banners_.end(), [](const auto& banner) {
    return banner.second == BannerPosition::Bottom || banner.second == BannerPosition::BottomLeft ||
           banner.second == BannerPosition::BottomRight;
  });
  return atBottom ? AdPresentation::kBannerHeight : 0.0f;
}

}  // namespace engine
