#include "game/level/pictures/level_screenshot_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/timers.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr float kUnitsPerHundredPixels = 4.171f;
}

REGISTER_COMPONENT(LevelScreenshotManager, Component, _camera, _screenshotArea);

void LevelScreenshotManager::OnCreate() {
  GameSceneManager::OnBeforeSceneLoadStage2Action.Add(this, &LevelScreenshotManager::TakeScreenshot);
}

void LevelScreenshotManager::WaitForTakeScreenshot() {
  Utils::ExecuteNextFrame(*this, [this] { TakeScreenshot(); });
}

void LevelScreenshotManager::TakeScreenshot() {
  for (const Ref<LevelItem>& item : LevelItem::LevelItemListIncludeInactive) {
    if (!item->IsCharacter() || !item->IsActiveAndEnabled()) continue;
    for (const Ref<SceneObject>& part : item->GetObject().GetSelfAndDescendants()) part->SetLayer(Layer::UI);
  }
  const Vector2 pixels = _screenshotArea->GetRect().GetSize() * 100.0f / kUnitsPerHundredPixels;
  const Shared<Texture> picture = _camera->Capture({FloorToInt(pixels.x), FloorToInt(pixels.y)});
  FileManager::instance->SaveTexture(fmt::format("{}{}", GameSceneManager::GetCurrentSceneId(), TEXTURE_SUFFIX),
                                     picture, true);
}

}  // namespace game
