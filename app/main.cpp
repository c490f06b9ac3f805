// inkroad                      the game in a window: the splash scene, then the saved level
// inkroad play [options]       a headless run (see `inkroad play --help`)
// inkroad verify-levels        every level is won by its hint stroke and not without a line
// Every command reads the content from `--content DIR`, or finds it beside the program or in the
// installed data folder.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/content_location.h"
#include "app/play_command.h"
#include "app/verify_levels_command.h"
#include "app/window_mode.h"
#include "engine/headless/runner.h"
#include "content/inkroad_game.h"
#include "game/state/json_fields.h"

namespace {

constexpr const char* kKeys = R"(Keys in the window:
  mouse          your finger: press, drag to draw the line, release
  Esc            pause, resume, close the panel on top (on the menu: asks before quitting)
  R              replay the level
  Enter, Space   press the open panel's main button (NEXT LEVEL, REPLAY, RESUME)
  F11            full screen on and off)";

/// The content folder to read, or an explanation of where it was looked for.
std::optional<std::filesystem::path> LocateContent(const std::filesystem::path& requested) {
  const std::filesystem::path executableDir = app::ExecutableDir();
  if (auto found = app::FindContentDir(requested, executableDir)) return found;
  std::cerr << "inkroad: cannot find the game's content (a folder with config/ and levels/); looked in:\n";
  for (const auto& candidate : app::ContentCandidates(executableDir)) std::cerr << "  " << candidate.string() << '\n';
  std::cerr << "give its place with --content DIR\n";
  return std::nullopt;
}

/// The first option of `command` or its subcommands that takes one value and was given more, or
/// nullptr. CLI11 reports those only by count ("At Most 1 required but received 2").
const CLI::Option* RepeatedOption(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_expected_max() == 1 && option->count() > 1) return option;
  }
  for (const CLI::App* sub : command.get_subcommands({})) {
    if (const CLI::Option* option = RepeatedOption(*sub)) return option;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Inkroad: draw one line, drive the car to the flag.", "inkroad");
  cli.require_subcommand(0, 1);
  cli.fallthrough();  // --content also after the command: `inkroad play --content DIR`
  cli.set_version_flag("--version", std::string("inkroad ") + INKROAD_VERSION);
  cli.footer(kKeys);
  std::filesystem::path contentDir;
  cli.add_option("--content", contentDir, "The game's content: config/ and levels/ (default: beside the program, or installed)")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  std::filesystem::path dataDir;
  cli.add_option("--data-dir", dataDir, "Saved progress, analytics log and remote configuration (default: the player's)")
      ->type_name("DIR")
      ->check(app::DataFolder());
  app::PlayArguments play;
  CLI::App& playCommand = app::AddPlayCommand(cli, play);
  app::VerifyOptions verify;
  CLI::App& verifyCommand = app::AddVerifyLevelsCommand(cli, verify);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return cli.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return cli.exit(version);
  } catch (const CLI::ParseError& error) {
    if (const CLI::Option* repeated = RepeatedOption(cli)) {
      std::cerr << "inkroad: " << repeated->get_name() << " is given " << repeated->count()
                << " times; it takes one value\n";
    } else {
      cli.exit(error);  // prints the message naming the flag or value
    }
    return 2;
  }
  // The content is read once, before anything starts; the game refuses content it cannot use.
  const std::optional<std::filesystem::path> content = LocateContent(contentDir);
  if (!content) return 1;
  std::unique_ptr<game::content::InkroadGame> inkroad;
  try {
    inkroad = std::make_unique<game::content::InkroadGame>(*content);
  } catch (const game::ContentError& error) {
    std::cerr << "inkroad: " << error.what() << '\n';
    return engine::kRunBadContent;
  }
  if (playCommand.parsed()) return app::RunPlay(*inkroad, play);
  if (verifyCommand.parsed()) return app::RunVerifyLevels(*inkroad, verify);
  return app::RunWindow(*inkroad, dataDir);
}
