/*
 * Opens an address only when that exact string was registered, logging the refusal or the opening.
 */
#include "engine/platform/application.h"

#include "engine/base/log.h"

namespace engine {

Application::Application(std::string identifier, std::unique_ptr<UrlOpener> opener)
    : identifier_(std::move(identifier)), opener_(std::move(opener)) {}

bool Application::OpenURL(const std::string& url) {
  if (!allowedUrls_.contains(url)) {
    Log::Error("OpenURL refused \"" + url + "\": not one of the addresses the game registered");
    return false;
  }
  Log::Emit("url", {{"url", url}});
  // With no opener the traced address counts as opened, so the caller gets true.
  return !opener_ || opener_->Open(url);
}

}  // namespace engine
