/*
 * Dropped items are hidden and kept on a stack, from which each tap takes the last. KillItem hops
 * an item behind the front sprite and stacks it when the hop completes; OnPointerClick pops it and
 * ThrowOut hops it out again. What is still stacked is destroyed before another scene loads. Items
 * restored as children of the bin bypass the stack: they are destroyed or thrown out.
 */
#include "game/level/areas/special/level_kill_area.h"

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/game_tweens.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/level/scene_data/level_scene_maps.h"

namespace game {

namespace {
constexpr float kHopSeconds = 0.3f;
constexpr float kMinHop = 1.5f;
constexpr float kSwallowedScale = 0.5f;
}  // namespace

REGISTER_COMPONENT(LevelKillArea, LevelDropArea, _frontSprite, _soundPlayer, _soundName, _volume);

void LevelKillArea::OnCreate() {
  LevelDropArea::OnCreate();
  LevelManager::OnPrePostInitAction.Add(this, &LevelKillArea::ClearOutRestoredItems);
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &LevelKillArea::DestroySwallowedItems);
}

bool LevelKillArea::CanConsumeItem(LevelItem& item) {
  // Inactive children are searched too, so a hidden character within the item also makes the bin
  // refuse it.
  return LevelDropArea::CanConsumeItem(item) && !item.AllowBasicDropOnly &&
         std::ranges::none_of(item.GetComponentsInChildren<LevelItem>(Include::Inactive), &LevelItem::IsCharacter);
}

void LevelKillArea::KillItem(LevelItem& item) {
  item.GetObject().SetParent(GetObject());
  SortTo(item, Side::InFront);
  // The item joins the stack only when the hop ends, so a tap before that gives back an earlier
  // item or none.
  HopOverLip(item, Side::Behind, kSwallowedScale).OnComplete(this, [this, &item] {
    PlaySound();
    OnPostKillItem(item);
    _itemsToDestroy.push_back(item);
    item.SetMoving(false);
    item.GetObject().SetActive(false);
  });
}

void LevelKillArea::PlaySound() {
  if (_soundName.empty()) return;
  if (_soundPlayer) {
    _soundPlayer->Play(_soundName, false, _volume);
  } else {
    SoundManager::instance->Play(_soundName, _volume);
  }
}

void LevelKillArea::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  // Runs on every tap that does not end a drag, even when the bin turns out to be empty.
  OnPointerClickBeforeRestoringItem();
  // A crowded level removes its oldest things, wherever they are.
  std::erase_if(_itemsToDestroy, [](const Ref<LevelItem>& item) { return !item || item->IsAboutToBeDestroyed(); });
  if (_itemsToDestroy.empty()) return;

  LevelItem& item = *_itemsToDestroy.back();
  _itemsToDestroy.pop_back();
  item.GetObject().SetActive(true);
  item.SetMoving(true);
  ThrowOut(item);
}

void LevelKillArea::ThrowOut(LevelItem& item) {
  HopOverLip(item, Side::InFront, 1).OnComplete(this, [&item] { item.PerformBasicDrop(); });
}

Tween LevelKillArea::HopOverLip(LevelItem& item, Side to, float scale) {
  Tween::Scale(item, item.GetDefaultScaleForCurrentFlipState() * scale, kHopSeconds);
  // Scale, wait and jump run side by side. The sorting changes halfway, after 0.15 of the 0.3
  // seconds, so the item passes the lip in mid-hop.
  Tween::Wait(item, kHopSeconds / 2).OnComplete(this, [this, &item, to] { SortTo(item, to); });
  return GameTweens::JumpTo(item, GetObject().GetPosition() + GetTweenDestinationOffset(), kHopSeconds, kMinHop);
}

void LevelKillArea::SortTo(LevelItem& item, Side side) const {
  // With the lip at order 10, an item behind it gets 9 and one in front 11.
  item.SetSortingOrder(_frontSprite->GetSortingOrder() + static_cast<int>(side));
}

/// A pause saves the level with the bin still full. What belongs to the level is not lost by that.
void LevelKillArea::ClearOutRestoredItems() {
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) {
    if (!LevelSceneObjectGuidMap::IsItemPartOfScene(GameSceneManager::GetCurrentSceneName(),
                                                    item->GetPDSceneObjectGuid())) {
      LevelUtils::DestroyLevelItem(item, true);
      continue;
    }
    // From zero the hop's scale tween grows it to its default size on the way out.
    item->GetObject().SetLocalScale(0);
    item->SetMoving(false);
    SortTo(*item, Side::Behind);
    ThrowOut(*item);
  }
}

void LevelKillArea::DestroySwallowedItems() {
  // The exchange empties the member first, so the loop walks a list that nothing else can change.
  for (const Ref<LevelItem>& item : std::exchange(_itemsToDestroy, {})) {
    if (item) LevelUtils::DestroyLevelItem(item, true);
  }
}

}  // namespace game
