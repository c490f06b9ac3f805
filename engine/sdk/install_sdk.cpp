/*
 * Builds the outside services inside the engine's registry and drives them once a frame.
 * InstallSdk creates the queue and the ad screen first, because the networks hold on to them, then
 * the remaining services, and last the subsystem that refers to them. From then on SdkSubsystem
 * gives them their turn at frame start and flushes analytics at frame end, on pause and on quit.
 * ChangeAdModes adjusts the two networks later through the same registry.
 */
#include "engine/sdk/install_sdk.h"

#include <stdexcept>

#include "engine/platform/clock.h"
#include "engine/platform/network.h"
#include "engine/prefs/data_dir.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/ad_modes.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/ad_overlay.h"
#include "engine/sdk/ad_screen.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/main_thread_queue.h"
#include "engine/sdk/notifications.h"
#include "engine/sdk/remote_config.h"
#include "engine/sdk/review.h"
#include "engine/sdk/review_dialog.h"

namespace engine {
namespace {

AdModes ReadOption(std::string_view text, AdModes base) {
  try {
    return ReadAdModes(text, base);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(std::string("--ads: ") + error.what());
  }
}

}  // namespace

void InstallSdk(Engine& engine, const SdkOptions& options) {
  // Parsed before the first Emplace, so a bad option throws with the registry untouched.
  const AdModes modes = ReadOption(options.ads, {});
  const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  ServiceRegistry& services = engine.services();
  // Read at each use, so a clock or network swapped in later (tests, scripts) is the one asked.
  auto now = [&services] {
    const Clock* clock = services.Find<Clock>();
    return clock ? clock->now() : std::chrono::system_clock::now();
  };
  // With no Network registered the answer is reachable; likewise `now` falls back to the system
  // clock.
  auto reachable = [&services] {
    const Network* network = services.Find<Network>();
    return !network || network->isReachable();
  };

  MainThreadQueue& queue = services.Emplace<MainThreadQueue>();
  AdScreen& screen = services.Emplace<AdScreen>(engine.time(), options.adSeconds);
  if (options.drawAds) screen.SetPresentation(std::make_unique<AdOverlay>(engine.scenes()));
  if (options.adsLeaveApp) {
    // Coming back mirrors leaving: focus goes before the pause, and returns after the pause ends.
    screen.SetAwayHandler([&engine](bool away) {
      if (away) {
        engine.NotifyFocus(false);
        engine.NotifyPause(true);
      } else {
        engine.NotifyPause(false);
        engine.NotifyFocus(true);
      }
    });
  }
  AdNetwork& primary = services.Emplace<PrimaryAds>(queue, screen, options.loadLatencyFrames);
  AdNetwork& secondary = services.Emplace<SecondaryAds>(queue, screen, options.loadLatencyFrames);
  primary.SetFill(modes.primary);
  secondary.SetFill(modes.secondary);
  primary.SetReachability(reachable);
  secondary.SetReachability(reachable);

  Analytics& analytics = services.Emplace<Analytics>(dataDir, now);
  RemoteConfig& remote = services.Emplace<RemoteConfig>(dataDir, queue);
  LocalNotifications& notifications = services.Emplace<LocalNotifications>(dataDir, now);
  // Stays null when nothing is drawn, and InAppReview is then given no dialog.
  ReviewDialog* dialog = options.drawAds ? &services.Emplace<ReviewDialog>(engine.scenes()) : nullptr;
  services.Emplace<InAppReview>(queue, dialog);
  engine.AddSubsystem(
      std::make_unique<SdkSubsystem>(engine.time(), queue, screen, remote, notifications, analytics));
}

void ChangeAdModes(ServiceRegistry& services, std::string_view text) {
  PrimaryAds& primary = services.Get<PrimaryAds>();
  SecondaryAds& secondary = services.Get<SecondaryAds>();
  // The current modes are the base, so "primary=fill" alone leaves secondary as it was. Both are
  // parsed before either is set, so a throw changes neither.
  const AdModes modes = ReadAdModes(text, {primary.fill(), secondary.fill()});
  primary.SetFill(modes.primary);
  secondary.SetFill(modes.secondary);
}

void SdkSubsystem::BeginFrame() {
  // Delivered first: an ad opened by a callback here gets its first Update this frame with its
  // full time left, while work posted by the later steps waits for the next frame.
  queue_.Deliver();
  screen_.Update();
  remote_.Poll(time_.unscaledTime);
  notifications_.Poll();
}

void SdkSubsystem::EndFrame() { analytics_.Flush(); }

void SdkSubsystem::AppPause(bool paused) {
  if (paused) analytics_.Flush();
}

void SdkSubsystem::AppQuit() { analytics_.Flush(); }

}  // namespace engine
