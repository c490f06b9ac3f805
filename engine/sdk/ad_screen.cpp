#include "engine/sdk/ad_screen.h"

#include "engine/time/time.h"

namespace engine {

AdScreen::AdScreen(const Time& time, double playSeconds) : time_(time), playSeconds_(playSeconds) {}

bool AdScreen::Open(const std::string& net, const std::string& unit, std::function<void(bool)> finished) {
  if (showing_) return false;
  showing_ = Showing{time_.unscaledTime, std::move(finished)};
  if (presentation_) presentation_->ShowFullScreen(net, unit, [this] { PressClose(); });
  return true;
}

void AdScreen::PressClose() {
  if (showing_) End(false);
}

void AdScreen::Update() {
  if (showing_ && time_.unscaledTime - showing_->startedAt >= playSeconds_ - 1e-9) End(true);
}

void AdScreen::ReportAway(bool away) const {
  if (away_) away_(away);
}

void AdScreen::End(bool playedToEnd) {
  auto finished = std::move(showing_->finished);
  showing_.reset();
  if (presentation_) presentation_->HideFullScreen();
  finished(playedToEnd);
}

}  // namespace engine
