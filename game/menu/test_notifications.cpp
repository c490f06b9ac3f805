/*
 * Keeps one component alive for the run and ties a local notification to the app's focus. Awake
 * settles which copy survives, Start and each focus gain initialize the notification service, and
 * each focus loss builds and schedules a reminder.
 */
#include "game/menu/test_notifications.h"

#include <chrono>

#include "engine/object/single_instance.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/notifications.h"
#include "game/state/constants.h"

namespace game {

void TestNotifications::Awake() {
  // A copy that loses the claim returns here, so it is not marked to be kept across scene loads.
  if (!engine::ClaimSingleInstance(instance, *this)) return;
  services().Get<engine::SceneManager>().DontDestroyOnLoad(gameObject());
}

void TestNotifications::Start() { InitializeService(); }

void TestNotifications::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    InitializeService();
  } else {
    ScheduleReminder();
  }
}

void TestNotifications::InitializeService() {
  if (auto* notifications = services().Find<engine::LocalNotifications>()) notifications->Initialize();
}

void TestNotifications::ScheduleReminder() {
  auto* notifications = services().Find<engine::LocalNotifications>();
  auto* clock = services().Find<engine::Clock>();
  auto* random = services().Find<engine::Random>();
  // All three services are needed; if one is absent, no reminder is scheduled.
  if (!notifications || !clock || !random) return;
  // The range comes from the titles alone, so NotificationBody needs at least as many entries, in
  // matching order.
  randomizer = random->Range(0, static_cast<int>(Constants::NotificationTitles.size()));
  engine::LocalNotification reminder;
  reminder.id = kReminderId;
  reminder.title = Constants::NotificationTitles[static_cast<std::size_t>(randomizer)];
  reminder.text = Constants::NotificationBody[static_cast<std::size_t>(randomizer)];
  reminder.fireTime = clock->now() + std::chrono::hours(kReminderHours);
  reminder.data = customData;
  notifications->Schedule(std::move(reminder));
}

}  // namespace game
