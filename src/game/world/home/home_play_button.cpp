/*
 * A click plays a sound, records the interaction and then branches on a stored flag: the first
 * click opens kFirstLevel, and later ones load the World scene.
 */
#include "game/world/home/home_play_button.h"

#include "engine/storage/stored_settings.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/world/ambience/city_sound.h"
#include "game/world/badges/interaction_history_manager.h"

namespace game {

namespace {

constexpr std::string_view kDidClickKey = "Tavro_Home_DidClickPlayOnce";
constexpr LevelType kFirstLevel = LevelType::GirlsRoom_Z1B1L2;
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.7f;

}  // namespace

REGISTER_COMPONENT(HomePlayButton, ButtonBase);

void HomePlayButton::OnStart() { Tween::Scale(this, kPulseScale, kPulseSeconds).With(Ease::InOutSine).PingPong(); }

void HomePlayButton::OnClick() {
  SoundManager::instance->Play("Button Click 1");
  InteractionHistoryManager::OnClickHomePlayButton();
  // Unset reads as 0, which means that the first click is still to come.
  if (StoredSettings::GetInt(kDidClickKey, 0) != 0) return GameSceneManager::LoadScene(SceneType::World);

  CitySound::Stop();
  WorldBuildingsDataManager::SaveBuildingData(WorldBuildingType::GirlsHouse_Z1B1, kFirstLevel);
  GameSceneManager::LoadScene(kFirstLevel);
  // Reached only on the first-click path, so the next click finds 1 and returns at the check
  // above.
  StoredSettings::SetInt(kDidClickKey, 1);
}

}  // namespace game
