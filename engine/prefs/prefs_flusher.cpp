/*
 * Turns frame and app events into saves of whichever PrefsStore the services hold at that moment.
 * The lookup is repeated on every event, so having no store is harmless. A frame's end saves only
 * a change that is due; the other events save at once.
 */
#include "engine/prefs/prefs_flusher.h"

#include <memory>

#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"

namespace engine {

void PrefsFlusher::EndFrame() {
  if (auto* store = services_.Find<PrefsStore>()) store->FlushIfDue();
}

void PrefsFlusher::SceneLoaded(Scene& /*scene*/) { Flush(); }

void PrefsFlusher::AppFocus(bool hasFocus) {
  if (!hasFocus) Flush();
}

void PrefsFlusher::AppPause(bool paused) {
  if (paused) Flush();
}

void PrefsFlusher::AppQuit() { Flush(); }

void PrefsFlusher::Flush() {
  if (auto* store = services_.Find<PrefsStore>()) store->Flush();
}

PrefsStore& InstallPrefs(Engine& engine, const std::optional<std::filesystem::path>& dataDir,
                         const KeptValues* kept) {
  // Without a directory `kept` goes unused, since a store with no file loads no rows to check.
  PrefsStore& store = dataDir ? engine.services().Emplace<PrefsStore>(*dataDir, PrefsStore::Clock::now, kept)
                              : engine.services().Emplace<PrefsStore>();
  engine.AddSubsystem(std::make_unique<PrefsFlusher>(engine.services()));
  return store;
}

}  // namespace engine
