#pragma once
// The app shell's authored settings: the outside addresses its buttons open, the frame rate the
// app asks for, and how long the menu's level list is. Read once from
// `content/config/shell_settings.json`; anything missing or malformed is a ContentError naming
// the file and the JSON path.

#include <filesystem>
#include <string>

namespace game {

/// The addresses the shell opens. The two social links and the store page end where the game's
/// own name for itself (user name, page id, package identifier) is appended.
struct AppLinks {
  std::string privacyPolicy;     ///< the maker's privacy-policy page
  std::string storeDetailsPage;  ///< the store's details page of an app, before its package identifier
  std::string instagramProfile;  ///< the photo-sharing profile page, before the user name
  std::string facebookPage;      ///< the social-network page, before the page id
};

struct ShellSettings {
  AppLinks links;
  int MaxFPSRate = 60;        ///< the app's target frame rate, set by the splash
  int menuLevelCount = 100;   ///< buttons of the menu's level list, unless more levels are authored
};

ShellSettings LoadShellSettings(const std::filesystem::path& file);

}  // namespace game
