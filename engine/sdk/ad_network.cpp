/*
 * Runs each ad unit through its states and turns requests into reports delivered on later frames.
 * Load, Show and the banner calls check and change a unit at once, then post the outcome through
 * Later, which looks the unit up again when the report runs. A report emits its log event before
 * it calls the game, and a full-screen ad comes back from the screen through Finish. The units_
 * map is the shared state; entries appear on first use and are not erased, so a unit's callbacks
 * last from one ad to the next.
 */
#include "engine/sdk/ad_network.h"

#include "engine/base/log.h"
#include "engine/sdk/ad_screen.h"
#include "engine/sdk/main_thread_queue.h"

namespace engine {
namespace {

/// Calls a unit's callback through a copy, so that it may replace its unit's callbacks.
template <class Callback, class... Args>
void Call(const Callback& callback, const Args&... args) {
  if (!callback) return;
  const Callback copy = callback;
  copy(args...);
}

}  // namespace

AdNetwork::AdNetwork(std::string name, std::set<AdKind> kinds, MainThreadQueue& queue, AdScreen& screen,
                     int latencyFrames)
    : name_(std::move(name)), kinds_(std::move(kinds)), queue_(queue), screen_(screen), latencyFrames_(latencyFrames) {}

void AdNetwork::Initialize(std::function<void()> initialized) {
  started_ = true;
  queue_.Post([this, initialized = std::move(initialized)] {
    initialized_ = true;
    if (initialized) initialized();
  });
}

void AdNetwork::SetCallbacks(const std::string& unit, AdCallbacks callbacks) {
  units_[unit].callbacks = std::move(callbacks);
}

bool AdNetwork::IsReady(const std::string& unit) const {
  const auto found = units_.find(unit);
  return found != units_.end() && found->second.state == State::Ready;
}

void AdNetwork::Discard(const std::string& unit) {
  const auto found = units_.find(unit);
  if (found != units_.end() && found->second.state == State::Ready) found->second.state = State::Empty;
}

bool AdNetwork::isBannerShowing(const std::string& unit) const {
  const auto found = units_.find(unit);
  return found != units_.end() && found->second.bannerShowing;
}

void AdNetwork::Emit(const std::string& unit, const char* what, nlohmann::json extra) const {
  const auto found = units_.find(unit);
  // Load stores the kind before its first event, so an app-open unit is traced as "appopen" from
  // its "load" event on.
  const bool appOpen = found != units_.end() && found->second.kind == AdKind::AppOpen;
  extra["net"] = appOpen ? "appopen" : name_;
  extra["unit"] = unit;
  extra["what"] = what;
  Log::Emit("ad", std::move(extra));
}

void AdNetwork::Later(std::function<void(Unit&, const std::string&)> report, const std::string& unit, int frames) {
  // Map entries do not move, so the Unit reference stays valid while a callback adds other units.
  queue_.Post([this, report = std::move(report), unit] { report(units_[unit], unit); }, frames);
}

void AdNetwork::Load(AdKind kind, const std::string& unit) {
  Unit& entry = units_[unit];
  if (entry.state != State::Empty) return;
  entry.kind = kind;
  // Set before the checks, so even a load bound to fail holds the unit until its answer runs, and
  // a repeated Load in between is ignored.
  entry.state = State::Loading;
  Emit(unit, "load");
  if (!kinds_.contains(kind)) return FailLoad(unit, "this network offers no ads of that kind", 1);
  if (!started_) return FailLoad(unit, "not initialized", 1);
  if (fill_ == AdFill::Offline || (reachable_ && !reachable_())) return FailLoad(unit, "no network connection", 1);
  // Having no ad takes the network's full latency to report, unlike the failures above, which
  // answer after one frame.
  if (fill_ == AdFill::NoFill) return FailLoad(unit, "no fill", latencyFrames_);
  Later(
      [this](Unit& loaded, const std::string& id) {
        // The state changes before the callback, so the game may call Show from inside it.
        loaded.state = State::Ready;
        Emit(id, "loaded");
        Call(loaded.callbacks.loaded, id);
      },
      unit, latencyFrames_);
}

void AdNetwork::FailLoad(const std::string& unit, std::string error, int frames) {
  Later(
      [this, error = std::move(error)](Unit& failed, const std::string& id) {
        // Emptied first, so loadFailed may ask for the next ad at once; while still Loading, that
        // request would be dropped.
        failed.state = State::Empty;
        Emit(id, "failed", {{"error", error}});
        Call(failed.callbacks.loadFailed, id, error);
      },
      unit, frames);
}

void AdNetwork::FailShow(const std::string& unit, std::string error) {
  Later(
      [this, error = std::move(error)](Unit& failed, const std::string& id) {
        // The unit's state is left alone: an ad refused because another is on screen stays ready
        // for a later Show.
        Emit(id, "failed", {{"error", error}});
        Call(failed.callbacks.showFailed, id, error);
      },
      unit);
}

void AdNetwork::Show(const std::string& unit) {
  Unit& entry = units_[unit];
  if (entry.kind == AdKind::Banner) return ShowBanner(unit);
  Emit(unit, "show");
  // A unit that was never loaded has just been created empty, so it ends up here too.
  if (entry.state != State::Ready) return FailShow(unit, "no ad loaded");
  if (!screen_.Open(name_, unit, entry.kind, [this, unit](bool playedToEnd) { Finish(unit, playedToEnd); })) {
    return FailShow(unit, "another ad is on screen");
  }
  entry.state = State::Empty;
  Later(
      [this](Unit& showing, const std::string& id) {
        if (LeavesTheApp(showing.kind)) screen_.ReportAway(true);
        Emit(id, "shown");
        Call(showing.callbacks.shown, id);
      },
      unit);
}

void AdNetwork::Finish(const std::string& unit, bool playedToEnd) {
  // Posted after the "shown" report, so the order holds even when closed in the same frame.
  Later(
      [this, playedToEnd](Unit& ended, const std::string& id) {
        // The reward is reported ahead of the return and the close, so by the time closed runs the
        // game knows whether one was earned.
        if (playedToEnd && ended.kind == AdKind::Rewarded) {
          Emit(id, "reward");
          Call(ended.callbacks.reward, id);
        }
        if (LeavesTheApp(ended.kind)) screen_.ReportAway(false);
        Emit(id, "closed", {{"playedToEnd", playedToEnd}});
        Call(ended.callbacks.closed, id);
      },
      unit);
}

void AdNetwork::ShowBanner(const std::string& unit, BannerPosition position) {
  Unit& entry = units_[unit];
  Emit(unit, "show");
  if (entry.kind != AdKind::Banner || entry.state != State::Ready) return FailShow(unit, "no banner loaded");
  entry.bannerShowing = true;
  screen_.ShowBanner(name_, unit, position);
  Later(
      [this](Unit& banner, const std::string& id) {
        Emit(id, "shown");
        Call(banner.callbacks.shown, id);
      },
      unit);
}

void AdNetwork::HideBanner(const std::string& unit) {
  Unit& entry = units_[unit];
  if (!entry.bannerShowing) return;
  // The unit's state stays Ready, so the banner can be shown again without another load.
  entry.bannerShowing = false;
  screen_.HideBanner(name_, unit);
  Later(
      [this](Unit& banner, const std::string& id) {
        Emit(id, "closed");
        Call(banner.callbacks.closed, id);
      },
      unit);
}

bool AdNetwork::LeavesTheApp(AdKind kind) { return kind != AdKind::Banner; }

}  // namespace engine
