#include "app/verify_levels_command.h"

#include <iostream>

namespace app {

CLI::App& AddVerifyLevelsCommand(CLI::App& app, VerifyRange& range) {
  CLI::App& verify = *app.add_subcommand("verify-levels", "Check that every level is won by its hint stroke only");
  verify.add_option("--from", range.from, "First level to check")->check(CLI::PositiveNumber);
  verify.add_option("--to", range.to, "Last level to check")->check(CLI::PositiveNumber);
  return verify;
}

int RunVerifyLevels(const VerifyRange& /*range*/) {
  std::cerr << "inkroad verify-levels: not available yet: the game has no levels to verify\n";
  return 1;
}

}  // namespace app
