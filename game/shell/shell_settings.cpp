/*
 * Reads the shell's settings file into a ShellSettings, checking field names before values and
 * ranges last.
 */
#include "game/shell/shell_settings.h"

#include "game/state/json_fields.h"

namespace game {

ShellSettings LoadShellSettings(const std::filesystem::path& file) {
  const JsonFields root = JsonFields::LoadFile(file);
  // A new setting has to be added to this list as well as read below, or a file that carries it is
  // refused.
  root.RejectUnknownFields({"links", "MaxFPSRate", "menuLevelCount"});
  const JsonFields links = root.Object("links");
  links.RejectUnknownFields({"privacyPolicy", "storeDetailsPage", "instagramProfile", "facebookPage"});
  ShellSettings settings;
  settings.links.privacyPolicy = links.Link("privacyPolicy");
  settings.links.storeDetailsPage = links.Link("storeDetailsPage");
  settings.links.instagramProfile = links.Link("instagramProfile");
  settings.links.facebookPage = links.Link("facebookPage");
  settings.MaxFPSRate = root.Int("MaxFPSRate");
  settings.menuLevelCount = root.Int("menuLevelCount");
  // 1 is the lowest value accepted for either number; 0 and negatives fail with the field's name.
  if (settings.MaxFPSRate < 1) root.Fail("MaxFPSRate", "must be at least 1");
  if (settings.menuLevelCount < 1) root.Fail("menuLevelCount", "must be at least 1");
  return settings;
}

}  // namespace game
