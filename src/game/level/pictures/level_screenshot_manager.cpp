#include "game/level/pictures/level_screenshot_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/timers.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr float kUnitsPerHundredPixels = 4.171f;

std::string NightKey(std::string_view sceneID) { return fmt::format("LevelScreenshotManager_AtNight_{}", sceneID); }

}  // namespace

REGISTER_COMPONENT(LevelScreenshotManager, Component, _camera, _screenshotArea);

bool LevelScreenshotManager::WasTakenAtNight(std::string_view sceneID) {
  return StoredSettings::GetInt(NightKey(sceneID)) == 1;
}

void LevelScreenshotManager::ForgetTimeOfDay(std::string_view sceneID) { StoredSettings::Delete(NightKey(sceneID)); }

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
  // The picture shows the level by day, so that where it hangs it is lit as all else there, by day or by night.
  const Ref<BackgroundPlanet> planet = Scenes::FindFirst<BackgroundPlanet>();
  if (planet && !BackgroundPlanet::IsDay()) planet->ShowAs(true);
  const Vector2 pixels = _screenshotArea->GetRect().GetSize() * 100.0f / kUnitsPerHundredPixels;
  const Shared<Texture> picture = _camera->Capture({FloorToInt(pixels.x), FloorToInt(pixels.y)});
  if (planet && !BackgroundPlanet::IsDay()) planet->ShowAs(false);
  const std::string sceneID = GameSceneManager::GetCurrentSceneId();
  FileManager::instance->SaveTexture(fmt::format("{}{}", sceneID, TEXTURE_SUFFIX), picture, true);
  // A picture that an earlier version took at night was marked so; this one replaces it.
  ForgetTimeOfDay(sceneID);
}

}  // namespace game
