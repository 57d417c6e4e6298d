/*
 * Counts the hits on a pinata's body, swings its picture at each one and breaks it when its points
 * run out. Breaking switches off both areas and, if a broken pinata is set, spawns it in place and
 * drops it.
 */
#include "game/behaviours/drag_actions/pinata/level_pinata.h"

#include "framework/sound/sound_manager.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

namespace {

constexpr float kSwingDegrees = 14;
constexpr float kSwingSeconds = 0.7f;

}  // namespace

REGISTER_COMPONENT(LevelPinataArea, LevelConsumerAreaBase, _isAreaAroundPiniata);
REGISTER_COMPONENT(LevelPinata, Component, _pinataArea, _aroundPinataArea, _destroyedPinata, _picture);

void LevelPinata::OnCreate() { _pinataArea->OnHitAction.Add(this, &LevelPinata::OnHit); }

void LevelPinata::OnHit() {
  // From 5 points, the first four hits leave 4, 3, 2 and 1 and play the hit sound. The fifth
  // leaves 0, plays the break sound and goes on to Fall.
  SoundManager::instance->Play(--_HP == 0 ? "Pinata_Break" : "Pinata_Hit");
  if (_HP == 0) return Fall();
  _swing.Cancel();
  // A swing cut short leaves the picture tilted, so it is set upright before the next punch
  // starts.
  _picture->SetLocalRotation(0);
  _swing = Tween::PunchRotation(_picture, kSwingDegrees, kSwingSeconds);
}

void LevelPinata::Fall() {
  // An inactive area fails the sword's IsValidTarget, so no further hit comes from it during the
  // same drag.
  _aroundPinataArea->SetActive(false);
  _pinataArea->GetObject().SetActive(false);
  if (!_destroyedPinata.IsValid()) return;

  const Ref<PDPrefab> prefab = _destroyedPinata.GetPDPrefab();
  if (!prefab) return WenzoUtils::LogErrorWithInfo("No PDPrefab found!", this);
  const Ref<LevelItem> item = PDUtils::Spawn(prefab, GetObject().GetPosition(), GetObject())->GetComponent<LevelItem>();
  if (!item) return WenzoUtils::LogErrorWithInfo("No LevelItem found!", this);
  if (const auto spawned = item->GetComponent<ILevelSpawnDuringGameplay>()) spawned->OnSpawnDuringGameplay();
  // Left hanging, it would cover the whole pinata of the next visit.
  item->PerformBasicDrop();
}

}  // namespace game
