#pragma once
// The one local reminder that brings a player back: whenever the app loses focus it schedules a
// notification 12 hours ahead with a title chosen at random and the body that belongs to it;
// whenever the app starts or regains focus it starts the notification service again, which
// cancels the reminder still pending. A player back within 12 hours never sees it.
//
// When created it is kept across scene loads, so that one component serves the whole run; every
// scene carries a copy for runs that start there, and a later copy destroys its whole object.

#include <string>

#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace game {

class TestNotifications : public engine::Component {
 public:
  static inline engine::Handle<TestNotifications> instance;  ///< the run's one reminder component

  static constexpr int kReminderId = 1;
  static constexpr int kReminderHours = 12;

  // Settings.
  std::string customData = "inkroad:reminder";  ///< handed back when the app opens from the reminder

  // Run-time state.
  int randomizer = 0;  ///< index of the title chosen last; the body with the same index goes with it

  void Awake() override;
  /// Cancels what an earlier run left pending.
  void Start() override;
  /// Focus gained: cancels the pending reminder; focus lost: schedules one.
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void InitializeService();
  void ScheduleReminder();
};

}  // namespace game
