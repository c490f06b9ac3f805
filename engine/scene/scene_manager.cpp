/*
 * Holds at most one loaded scene beside a persistent one, and replaces the loaded scene when the
 * frame loop calls ApplyPendingLoad. The four load calls go through Request, which checks the
 * index against the build list and stores a single pending load. Nothing is torn down at the time
 * of the call, so game code may ask for a load in the middle of an update.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, world)) {}

SceneManager::~SceneManager() {
  active_.reset();
  persistent_.reset();
}

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) { buildList_ = std::move(scenes); }

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::optional<int> SceneManager::Resolve(std::string_view name) const {
  const int index = BuildIndexOf(name);
  return index < 0 ? std::nullopt : std::optional<int>(index);
}

std::shared_ptr<AsyncOperation> SceneManager::Request(std::optional<int> buildIndex, int framesToWait,
                                                      std::string_view what) {
  // An unknown name arrives as an empty optional, so that test must come before the dereferences.
  if (!buildIndex || *buildIndex < 0 || *buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("cannot load scene " + std::string(what) + ": it is not in the build list");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pending_ = Pending{*buildIndex, framesToWait, operation};
  return operation;
}

void SceneManager::LoadScene(std::string_view name) { Request(Resolve(name), 0, "\"" + std::string(name) + "\""); }

void SceneManager::LoadScene(int buildIndex) { Request(buildIndex, 0, std::to_string(buildIndex)); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Request(Resolve(name), 1, "\"" + std::string(name) + "\"");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Request(buildIndex, 1, std::to_string(buildIndex));
}

void SceneManager::DontDestroyOnLoad(Object& object) {
  Object* root = &object;
  while (root->parent()) root = root->parent();
  if (&root->scene() == persistent_.get()) return;
  persistent_->AdoptRoot(root->scene().TakeRoot(*root));
}

bool SceneManager::ApplyPendingLoad() {
  if (!pending_) return false;
  // An asynchronous load starts at 1: the first call here drops it to 0 and returns, and the next
  // one loads.
  if (pending_->framesToWait > 0) {
    --pending_->framesToWait;
    return false;
  }
  // Copied and cleared before teardown and build, so a load requested by code that runs during
  // them stays pending for a later frame.
  const Pending load = *pending_;
  pending_.reset();
  active_.reset();  // unload first: its objects are torn down before the new ones awake
  const SceneDefinition& definition = buildList_[load.buildIndex];
  active_ = std::make_unique<Scene>(definition.name, load.buildIndex, world_);
  Log::Emit("scene", {{"name", definition.name}});
  if (definition.build) active_->Build(definition.build);
  load.operation->done_ = true;
  return true;
}

}  // namespace engine
