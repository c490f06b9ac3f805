#pragma once
// A headless run of a game: no window, no audio device, 60 frames per game second with the
// fixed step of 0.02 s, scripted input applied at its times, a trace of every event and
// screenshots at given times. One clock counts for all of them (script, --seconds, --screenshot
// and the trace's "t"): the frames run so far at 60 a second, which a paused game does not stop.
// The same options give the same trace, line for line.
//
// The run, in order: options are checked (a bad value or a malformed script ends it before
// anything starts), the engine is wired as in window mode but headless, `--level` and then
// every `--set` are written to the store, the first scene loads at the end of a zero-length
// frame (so it is in place at game time 0), then `--seconds` of frames run, or fewer when the
// game quits. Before each frame the script actions that are due are applied; after it, the
// screenshots that are due are written. The trace ends with an "end" event naming the scene and
// every stored value.

#include <ostream>

#include "engine/headless/game_description.h"
#include "engine/headless/run_options.h"

namespace engine {

/// Exit codes of a run.
enum RunResult : int {
  kRunDone = 0,
  kRunFailed = 1,      ///< something could not be written (trace, screenshot, saved store); the run went on
  kRunBadRequest = 2,  ///< a bad option value or a malformed script line; nothing ran
  kRunBadContent = 3,  ///< the game's content (a level, the configuration) cannot be used; nothing ran
};

/// Runs `game` as `options` ask. Problems are described on `errors`, one line each.
int RunHeadless(const RunOptions& options, const GameDescription& game, std::ostream& errors);

}  // namespace engine
