/*
 * Runs a capsule machine from coin to capsule and remembers the looks of its capsules and toys.
 * The coin slot's kill callback calls OnCoinInSlot, whose handle tween ends in SpawnCapsule; there
 * a new capsule draws its picture and goes to the drop area. Capsules and toys save the path of
 * their picture, so loading brings back the same look without a new draw.
 */
#include "game/content/gachapon/level_gachapon_machine.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/drop/level_1d_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelGachaponMachine, LevelEntity, _handle, _capsuleDropArea, _spawner, _prefab, _spawnPoint,
                   _soundPlayer);
REGISTER_COMPONENT(LevelGachaponMachineCoinSlot, LevelKillArea, _gachaponMachine);
REGISTER_COMPONENT(LevelGachaponMachineCapsule, LevelItem);
REGISTER_COMPONENT(LevelGachaponMachineToy, LevelItem);

namespace {

constexpr float kHandleTurnSeconds = 0.5f;
constexpr float kFullTurnDegrees = 360;
constexpr std::string_view kCapsulePath = "Level/GachaponMachine/Capsules/Gachapon_Capsule_0{}_Z1B2";
constexpr std::string_view kToyPath = "Level/GachaponMachine/Toys/Gachapon_Toy_0{}_Z1B2";
constexpr int kCapsuleLooks = 3;
constexpr int kToyLooks = 6;

}  // namespace

// Each call starts its own turn, and each finished turn asks for one capsule.
void LevelGachaponMachine::OnCoinInSlot() {
  _soundPlayer->Play("Toy_Machine_Switch");
  const Ref<SceneObject> handle = _handle;
  Tween::Value(*this, 0, 1, kHandleTurnSeconds)
      .With(Ease::OutCubic)
      .OnUpdate(this,
                [handle](float value) {
                  // The tween's 0 to 1 becomes degrees, so 0.25 is a quarter turn of 90; the full
                  // 360 leaves the handle looking as it began.
                  if (handle) handle->SetLocalRotation(kFullTurnDegrees * std::clamp(value, 0.0f, 1.0f));
                })
      .OnComplete(this, &LevelGachaponMachine::SpawnCapsule);
}

void LevelGachaponMachine::SpawnCapsule() {
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(LevelSpawn::TryGetSpawn(_prefab), _spawnPoint->GetPosition(),
                                                         nullptr, MAX_CAPSULES, true);
  if (!spawn) return;
  const Ref<LevelGachaponMachineCapsule> capsule = spawn->GetComponent<LevelGachaponMachineCapsule>();
  // A spawn that is no capsule gets no picture and no drop; the turn simply ends.
  if (!capsule) return;
  capsule->Init();
  capsule->DropOnDropArea(*_capsuleDropArea, false);
}

// The killed item is not looked at: whatever the slot took counts as a coin.
void LevelGachaponMachineCoinSlot::OnPostKillItem(LevelItem&) { _gachaponMachine->OnCoinInSlot(); }

void LevelGachaponMachineCapsule::Init() {
  // The upper bound is one past the last look: numbers 1 to 3 are drawn, and 2 gives a name with
  // Gachapon_Capsule_02 in it.
  _spritePath = fmt::format(fmt::runtime(kCapsulePath), Random::Range(1, kCapsuleLooks + 1));
  GetAndSetSprite();
}

void LevelGachaponMachineCapsule::GetAndSetSprite() {
  // All capsules have one shape, so only the picture changes.
  if (const auto renderer = GetMyRenderer().As<SpriteRenderer>())
    renderer->SetSprite(Resources::Load<Sprite>(_spritePath));
}

PersistentData LevelGachaponMachineCapsule::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelGachaponMachineCapsulePD{_spritePath});
}

void LevelGachaponMachineCapsule::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetDataIfExists<LevelGachaponMachineCapsulePD>(allData);
  if (!saved) return;
  _spritePath = saved->spritePath;
  GetAndSetSprite();
}

void LevelGachaponMachineToy::OnSpawnDuringGameplay() {
  _spritePath = fmt::format(fmt::runtime(kToyPath), Random::Range(1, kToyLooks + 1));
  GetAndSetSprite();
}

void LevelGachaponMachineToy::GetAndSetSprite() {
  // A toy placed in a scene has drawn no path, and saves and loads an empty one; stopping here
  // keeps its own picture.
  if (_spritePath.empty()) return;
  const Shared<Sprite> sprite = Resources::TryLoad<Sprite>(_spritePath);
  // A path that does not load also leaves the present picture.
  if (!sprite) return;
  SetSprite(sprite);
}

PersistentData LevelGachaponMachineToy::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelGachaponMachineToyPD{_spritePath});
}

void LevelGachaponMachineToy::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetDataIfExists<LevelGachaponMachineToyPD>(allData);
  if (!saved) return;
  _spritePath = saved->spritePath;
  GetAndSetSprite();
}

}  // namespace game
