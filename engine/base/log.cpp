/*
 * Delivers each event to its listeners before Emit returns. The list holds weak pointers, so a
 * slot lasts only while something else owns it, and Emit sweeps out the expired ones first.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace engine {
namespace {

struct ListenerSlot {
  Log::Listener listener;
};

std::vector<std::weak_ptr<ListenerSlot>>& Listeners() {
  static std::vector<std::weak_ptr<ListenerSlot>> listeners;
  return listeners;
}

}  // namespace

void Log::Emit(std::string_view ev, nlohmann::json fields) {
  fields["ev"] = ev;
  auto& listeners = Listeners();
  std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
  // A listener may subscribe or emit while we deliver: work on a snapshot.
  const auto snapshot = listeners;
  for (const auto& weak : snapshot) {
    // The lock keeps a slot alive while its listener runs. One dropped earlier in this round is
    // skipped; one added during it waits for the next event.
    if (auto slot = weak.lock()) slot->listener(fields);
  }
}

void Log::Info(std::string_view text) { Emit("log", {{"text", text}}); }

void Log::Error(std::string_view text) {
  std::cerr << "inkroad: " << text << '\n';
  Emit("log", {{"text", text}});
}

Log::Subscription Log::Listen(Listener listener) {
  auto slot = std::make_shared<ListenerSlot>(ListenerSlot{std::move(listener)});
  Listeners().push_back(slot);
  return Subscription(slot);
}

// `lines_` is declared before `subscription_`, so it exists before the listener is registered and
// outlives the subscription.
LogCapture::LogCapture()
    : subscription_(Log::Listen([this](const nlohmann::json& event) {
        if (event.value("ev", "") == "log") lines_.push_back(event.value("text", ""));
      })) {}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace engine
