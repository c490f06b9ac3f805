/*
 * Declares the options of a headless run and turns what was typed into a request the engine can
 * run. Parsing fills a PlayArguments in two ways: simple values land directly in its run options,
 * while settings, screenshots and the screen size stay as text. RunPlay must therefore come after
 * the parse; it converts that text, checks that no output file would overwrite saved data or the
 * input script, and only then starts the engine. A value refused at that stage ends the command
 * before the run begins.
 */
#include "app/play_command.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "app/window_place.h"
#include "engine/headless/runner.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs_store.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/notifications.h"
#include "engine/sdk/remote_config.h"

namespace app {
namespace {

constexpr const char* kFormats = R"(Script (--script): one action per line, T ACTION ARGS, T in game seconds;
'#' starts a comment, blank lines are ignored.
  down X Y | move X Y      press / move the pointer (world units)
  up                       release it
  tap NAME                 press and release the active button whose object is named NAME, as
                           a finger at its centre would (not through a panel or an ad over it)
  buttons                  trace the names of the buttons tap can press
  key NAME                 a key press (Escape, Return, Space, R, ...)
  focus lost|gained        the app loses or gains focus
  pause | resume           the app is paused or resumed
  clock +SECONDS           advance the device clock
  remote KEY=VALUE         a remote-configuration change, with its notification
  ads MODES                as --ads
Times never go back from one line to the next. A malformed line stops the run with exit code 2,
naming the line. A pointer position off the
screen is held to the screen's edge, as a finger would be.

Times: script times, --seconds, --screenshot and the trace's "t" all count the run's frames at
60 a second, also while the game is paused (time scale 0); each is from 0 to 1000000 seconds.

Trace (--trace): one JSON object per line with "t" (game seconds) and "ev": scene, log, design,
progression, resource, toast, ad, pref, url, sound, vibrate, notify, buttons, and last
end (the scene and every stored key with its value).

Exit codes: 0 done, 1 something could not be written, 2 a bad option value or script line,
3 the game's content (a level, the configuration) cannot be used.)";

/// Refuses an empty number, which the command-line parser would read as 0.
CLI::Validator NotEmpty() {
  // A CLI11 validator answers with an error message, and an empty string means the value is
  // accepted, so the two branches read the reverse of what one might expect.
  return CLI::Validator(
      [](const std::string& value) { return value.empty() ? std::string("an empty value is not a number") : std::string(); },
      "");
}

/// The files the game keeps in its data folder; the copies it sets aside begin with the same names.
constexpr std::string_view kKeptFiles[] = {engine::PrefsStore::kFileName, engine::Analytics::kFileName,
                                           engine::LocalNotifications::kFileName, engine::RemoteConfig::kFileName,
                                           app::kWindowPlaceFile};

/// Refuses an output file (`option`'s) that is one the game keeps in `dataDir`, however it is
/// reached (a relative path, "..", a link): writing it would destroy the saved progress.
void RefuseOverKeptFile(const std::string& option, const std::filesystem::path& output,
                        const std::filesystem::path& dataDir) {
  std::error_code error;
  // The output file usually does not exist yet, so plain canonical would fail; the weak form
  // resolves the part that exists and normalises the rest. Making the path absolute first matters
  // because a relative name with no existing part would stay relative and never match the data
  // folder.
  const std::filesystem::path target = std::filesystem::weakly_canonical(std::filesystem::absolute(output), error);
  if (error) return;
  const std::filesystem::path data = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir), error);
  // Only files directly inside the data folder are compared. With the data folder at /d, an output
  // of /d/sub/../x resolves to /d/x and is examined further, while /d/sub/x is let through.
  if (error || target.parent_path() != data) return;
  const std::string name = target.filename().string();
  for (const std::string_view kept : kKeptFiles) {
    // A prefix match also covers the copies set aside, whose names extend a kept name; it equally
    // refuses an unrelated new file in that folder that happens to begin the same way.
    if (name.starts_with(kept)) {
      throw std::invalid_argument(option + ": '" + output.string() + "' is the game's own " + name +
                                  " in the data folder; writing it would destroy what it keeps");
    }
  }
}

/// Refuses an output file (`option`'s) that is the script the run reads, which it would replace.
void RefuseOverScript(const std::string& option, const std::filesystem::path& output,
                      const std::optional<std::string>& script) {
  std::error_code error;
  // "-" is standard input, so there is no file to protect. The comparison is of files, not
  // spellings, so a link to the script is caught too. An output that does not exist yet cannot be
  // the script: the call then gives false, and the error code overload keeps it from throwing.
  if (script && *script != "-" && std::filesystem::equivalent(output, *script, error)) {
    throw std::invalid_argument(option + ": '" + output.string() + "' is the --script file; writing it would destroy the script");
  }
}

}  // namespace

CLI::Validator DataFolder() {
  return CLI::Validator(
      [](const std::string& value) {
        if (value.empty()) return std::string("an empty folder name would mean the player's own data");
        std::error_code error;
        // A folder that does not exist yet is accepted; only an existing path that is something
        // other than a folder is refused.
        if (std::filesystem::exists(value, error) && !std::filesystem::is_directory(value, error)) {
          return "'" + value + "' is a file, not a folder";
        }
        return std::string();
      },
      "DIR");
}

CLI::App& AddPlayCommand(CLI::App& app, PlayArguments& arguments) {
  // Options are bound by reference, so the caller's PlayArguments has to outlive the parse, and
  // its initial values are what the help shows wherever capture_default_str is used.
  engine::RunOptions& o = arguments.options;
  CLI::App& play = *app.add_subcommand("play", "Run the game headless: 60 frames per game second, fixed step 0.02 s");
  play.footer(kFormats);
  play.add_option("--data-dir", o.dataDir, "Saved progress, analytics log and remote configuration (default: the player's)")
      ->type_name("DIR")
      ->check(DataFolder());
  play.add_option("--seed", o.seed, "Seed of the one random generator")
      ->type_name("N")
      ->check(NotEmpty())
      ->capture_default_str();
  play.add_option("--level", o.level,
                  "Start at level N as a returning player who agreed to the privacy notice, in \"gameScene\"")
      ->type_name("N")
      ->check(NotEmpty());
  play.add_option("--scene", o.scene, "Start in this scene (default: the splash, or \"gameScene\" with --level)")
      ->type_name("NAME");
  // The target is a vector, which would otherwise let one flag swallow several following
  // arguments. With extra arguments off, each flag takes one value, so two settings are typed as
  // --set A=1 --set B=2 and arrive as two entries in that order.
  play.add_option("--set", arguments.settings,
                  "KEY=VALUE written to the store before the first scene starts (repeatable; an integer, "
                  "a number with a decimal point as a float, anything else as a string)")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  play.add_option("--script", o.scriptPath, "Timed input, one 'T ACTION ARGS' per line (\"-\" = standard input)")
      ->type_name("FILE");
  play.add_flag("--hint", o.hint, "Draw the placed level's hint stroke from 0.5 s");
  play.add_option("--seconds", o.seconds, "Game seconds to run")
      ->type_name("S")
      ->check(NotEmpty())
      ->capture_default_str();
  play.add_option("--trace", o.tracePath, "JSON lines of what happens (\"-\" = standard output)")->type_name("FILE");
  play.add_option("--screenshot", arguments.screenshots, "A PNG of the screen at game time T (repeatable)")
      ->type_name("T:FILE")
      ->allow_extra_args(false);
  play.add_option("--size", arguments.size, "Screen pixels (default 1080x2220)")->type_name("WxH");
  play.add_option("--now", o.now, "The device clock at start (default: the real clock)")->type_name("ISO-8601");
  play.add_option("--ads", o.ads, "Ad networks: primary=fill|nofill|offline,secondary=fill|nofill|offline")
      ->type_name("MODES")
      ->capture_default_str();
  return play;
}

int RunPlay(const engine::GameDescription& game, PlayArguments& arguments) {
  engine::RunOptions& options = arguments.options;
  try {
    // Converted entries are appended, so running twice with the same arguments object would apply
    // each setting and screenshot twice.
    for (const std::string& setting : arguments.settings) options.settings.push_back(engine::ReadSetting(setting));
    for (const std::string& shot : arguments.screenshots) options.screenshots.push_back(engine::ReadScreenshot(shot));
    // An empty size means the option was not given, and the size already in the run options stays.
    if (!arguments.size.empty()) options.size = engine::ReadScreenSize(arguments.size);
    // The refusals below need the real folder, so an unset option is replaced here by the default
    // one; options.dataDir itself is left as it was.
    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultDataDir() : options.dataDir;
    if (options.tracePath && *options.tracePath != "-") {
      RefuseOverKeptFile("--trace", *options.tracePath, dataDir);
      RefuseOverScript("--trace", *options.tracePath, options.scriptPath);
    }
    // This loop relies on the conversion above, since the file part of each T:FILE is known only
    // once it has been read. Every requested picture is checked before the run, so a bad one late
    // in the list stops the command before any is taken.
    for (const engine::ScreenshotRequest& shot : options.screenshots) {
      RefuseOverKeptFile("--screenshot", shot.file, dataDir);
      RefuseOverScript("--screenshot", shot.file, options.scriptPath);
    }
  } catch (const std::invalid_argument& error) {
    // Malformed values and refused output files both arrive here as invalid_argument, so they
    // share one message form and one exit code. Other exception types pass through to the caller.
    std::cerr << "inkroad play: " << error.what() << '\n';
    return engine::kRunBadRequest;
  }
  return engine::RunHeadless(options, game, std::cerr);
}

}  // namespace app
