/*
 * Subscribes to incoming deep link content at creation, and answers a link into game play by
 * loading the world scene.
 */
#include "game/world/links/app_link_content_handler.h"

#include "cloud/client/deep_link_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/scene_types.h"

namespace game {

REGISTER_COMPONENT(AppLinkContentHandler, Component);

void AppLinkContentHandler::OnCreate() {
  mivo::DeepLinkManager::TryUseDeepLinkContentAction.Add(this, &AppLinkContentHandler::TryUse);
}

bool AppLinkContentHandler::TryUse(const mivo::AppContentData& content) {
  // The result tells the caller whether the content was used; other action types are turned down.
  if (content.actionType != mivo::AppContentData::ActionType::GoToGameplay) return false;
  GameSceneManager::LoadScene(SceneType::World);
  return true;
}

}  // namespace game
