#include "game/core/flow/game_scene_manager.h"

#include "game/core/flow/loading_screen_manager.h"

namespace game::GameSceneManager {

namespace {

Ref<Scene> sceneBeingLeft;

void OnLoadDone(const std::string& formerSuffix) {
  // A scene whose file is broken leaves the old one standing, which must be playable again.
  if (!sceneBeingLeft) return;
  sceneBeingLeft = nullptr;
  // Or its next save would go over that of the scene that did not open.
  CurrentSceneSuffix = formerSuffix;
  if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->CancelSceneTransition();
}

void LoadSceneImplement(std::string sceneName) {
  OnBeforeSceneLoadStage1Action();
  OnBeforeSceneLoadStage2Action();
  const Callback<> onDone(TheRun(), [suffix = *CurrentSceneSuffix] { OnLoadDone(suffix); });
  OnBeforeSceneLoadStage3Action();

  const Callback<> load(TheRun(), [sceneName, onDone] { Scenes::Load(sceneName).Then(onDone); });
  LoadingScreenManager::Instance ? LoadingScreenManager::Instance->StartSceneTransition(load) : load();
}

}  // namespace

void LoadScene(std::string_view sceneName) {
  if (IsLeavingScene()) return;
  if (!Scenes::Exists(sceneName)) return Log::Error("There is no scene named \"{}\"", sceneName);
  sceneBeingLeft = Scenes::GetActive();
  // The name may be a view of the previous one.
  std::string nextSceneName(sceneName);
  PreviousSceneName = GetCurrentSceneName();
  LoadSceneImplement(std::move(nextSceneName));
}

void LoadScene(SceneType sceneType) { LoadScene(ToString(sceneType)); }

void LoadScene(LevelType levelType) { LoadScene(GetSceneName(levelType)); }

void ReloadCurrentScene() { LoadScene(GetCurrentSceneName()); }

bool IsLeavingScene() { return static_cast<bool>(sceneBeingLeft); }

std::string GetCurrentSceneName() { return Scenes::GetActive().GetName(); }

std::string GetCurrentSceneId() { return GetSceneIdFromSceneName(GetCurrentSceneName()); }

std::string GetSceneIdFromSceneName(std::string_view sceneName) { return CreateSceneId(sceneName, CurrentSceneSuffix); }

std::string CreateSceneId(std::string_view sceneName, std::string_view suffix) {
  return suffix.empty() ? std::string(sceneName) : fmt::format("{}_{}", sceneName, suffix);
}

}  // namespace game::GameSceneManager
