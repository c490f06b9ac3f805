// inkroad                      the game in a window: the splash scene, then the saved level
// inkroad play [options]       a headless run (see `inkroad play --help`)
// inkroad verify-levels        every level is won by its hint stroke and not without a line

#include <filesystem>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/play_command.h"
#include "app/verify_levels_command.h"
#include "app/window_mode.h"
#include "engine/headless/runner.h"
#include "content/inkroad_game.h"
#include "game/state/json_fields.h"

int main(int argc, char** argv) {
  CLI::App cli("Inkroad: draw one line, drive the car to the flag.", "inkroad");
  cli.require_subcommand(0, 1);
  std::filesystem::path dataDir;
  cli.add_option("--data-dir", dataDir, "Saved progress, analytics log and remote configuration (default: the player's)")
      ->type_name("DIR")
      ->check(app::NonEmptyFolder());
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
  } catch (const CLI::ParseError& error) {
    cli.exit(error);  // prints the message naming the flag or value
    return 2;
  }
  // The content is read once, before anything starts; the game refuses content it cannot use.
  std::unique_ptr<game::content::InkroadGame> inkroad;
  try {
    inkroad = std::make_unique<game::content::InkroadGame>();
  } catch (const game::ContentError& error) {
    std::cerr << "inkroad: " << error.what() << '\n';
    return engine::kRunBadContent;
  }
  if (playCommand.parsed()) return app::RunPlay(*inkroad, play);
  if (verifyCommand.parsed()) return app::RunVerifyLevels(*inkroad, verify);
  return app::RunWindow(*inkroad, dataDir);
}
