#pragma once
// Registers the outside services (both ad networks and their shared ad screen, analytics, remote
// configuration, local notifications, in-app review) and the subsystem that lets them answer at
// the start of each frame: queued callbacks, the ad screen's timing, the remote file's check and
// due reminders; analytics lines are written at the end of each frame and on pause and quit.
// Install the platform first: these services read its clock and network reachability.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runtime/subsystem.h"

namespace engine {

class AdScreen;
class Analytics;
class Engine;
class LocalNotifications;
class MainThreadQueue;
class RemoteConfig;
class ServiceRegistry;
struct Time;

struct SdkOptions {
  std::filesystem::path dataDir;                ///< empty: the player's own data directory
  std::string ads = "primary=fill,secondary=fill";  ///< as `--ads` takes it
  int loadLatencyFrames = 3;                    ///< frames from an ad request to its answer
  double adSeconds = 5.0;                       ///< how long a full-screen ad plays
  bool adsLeaveApp = true;  ///< full-screen ads pause the game and take its focus, as on a phone
  bool drawAds = true;      ///< ads and the review dialog appear as UI in the kept scene; false: unseen
};

/// Throws std::invalid_argument naming `--ads` and the bad part before registering anything.
void InstallSdk(Engine& engine, const SdkOptions& options);

/// The script's `ads MODES`: changes the installed networks' modes; a network left out keeps its
/// mode. Throws std::invalid_argument naming the bad part.
void ChangeAdModes(ServiceRegistry& services, std::string_view modes);

class SdkSubsystem final : public Subsystem {
 public:
  /// The services are the engine's, which outlive its subsystems.
  SdkSubsystem(const Time& time, MainThreadQueue& queue, AdScreen& screen, RemoteConfig& remote,
               LocalNotifications& notifications, Analytics& analytics)
      : time_(time), queue_(queue), screen_(screen), remote_(remote), notifications_(notifications),
        analytics_(analytics) {}
  void BeginFrame() override;
  void EndFrame() override;
  void AppPause(bool paused) override;
  void AppQuit() override;

 private:
  const Time& time_;
  MainThreadQueue& queue_;
  AdScreen& screen_;
  RemoteConfig& remote_;
  LocalNotifications& notifications_;
  Analytics& analytics_;
};

}  // namespace engine
