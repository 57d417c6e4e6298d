#pragma once

#include "game/core/flow/scene_types.h"

/// Every move between the game's own scenes goes through here: it lets the scene tidy up and save, and changes it
/// behind the loading screen.
namespace game::GameSceneManager {

/// First, things that must not be saved are removed.
inline StaticEvent<> OnBeforeSceneLoadStage1Action;
/// Then the scene is saved.
inline StaticEvent<> OnBeforeSceneLoadStage2Action;
/// Last, the suffix may be changed for the next scene.
inline StaticEvent<> OnBeforeSceneLoadStage3Action;

/// Tells apart the player-made levels that share a scene. Empty for any other.
inline PerRun<std::string> CurrentSceneSuffix;
/// Empty until the first load.
inline PerRun<std::string> PreviousSceneName;

/// Does nothing while another load is under way. A scene that does not exist is logged and changes nothing.
void LoadScene(std::string_view sceneName);
void LoadScene(SceneType sceneType);
void LoadScene(LevelType levelType);
void ReloadCurrentScene();
/// From `LoadScene` until the next scene stands. The loading screen then still has to fade out.
bool IsLeavingScene();

std::string GetCurrentSceneName();

// A scene's id is the key of its saved state: its name, with "_" and the suffix if there is one.
std::string GetCurrentSceneId();
std::string GetSceneIdFromSceneName(std::string_view sceneName);
std::string CreateSceneId(std::string_view sceneName, std::string_view suffix);

}  // namespace game::GameSceneManager
