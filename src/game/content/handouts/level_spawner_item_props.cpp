/*
 * Variants of the simple item spawner that change which prefab comes out, how the new item moves
 * or what is heard. They do so by overriding hooks of LevelSimpleSpawnerItem. The loaf and the
 * cookie box share HopAside, and the unicorn's two input hooks share one check that lets a sound
 * start only when its player is silent.
 */
#include "game/content/handouts/level_spawner_item_props.h"

#include "game/behaviours/spawners/level_spawn.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/game_tweens.h"

namespace game {

REGISTER_COMPONENT(LevelMarshmallowBox, LevelSimpleSpawnerItem, _alternatePrefab);
REGISTER_COMPONENT(LevelNotebook, LevelSimpleSpawnerItem, _soundPlayer);
REGISTER_COMPONENT(LevelBreadLoaf, LevelSimpleSpawnerItem);
REGISTER_COMPONENT(LevelCookieBox, LevelSimpleSpawnerItem);
REGISTER_COMPONENT(LevelUnicorn, LevelSimpleSpawnerItem, _soundPlayer);

namespace {

constexpr float kHopOutSeconds = 0.1f;

/// Hops the new item sideways from where it appeared, in front of everything, and puts it down there.
void HopAside(LevelItem& item, float distance) {
  item.SetSortingOrder(LevelItem::SortingOrderType::Dragging);
  const Vector2 from = item.GetObject().GetPosition();
  // The drop waits for the jump to finish, so the item is put down where it landed.
  GameTweens::JumpTo(item, {from.x + distance, from.y}, kHopOutSeconds).OnComplete(item, [&item] {
    item.PerformBasicDrop();
  });
}

}  // namespace

Ref<LevelSpawn> LevelMarshmallowBox::GetPrefab() {
  return Random::Range(0, 2) == 1 ? _alternatePrefab : LevelSimpleSpawnerItem::GetPrefab();
}

void LevelNotebook::OnSpawn(LevelItem& item) {
  LevelSimpleSpawnerItem::OnSpawn(item);
  _soundPlayer->Play("Paper Stack", false, 1);
}

// A draw of 0.5 from x 2 lands the slice at 1.5. The base OnSpawn is not called here, so HopAside
// alone places it.
void LevelBreadLoaf::OnSpawn(LevelItem& item) { HopAside(item, -Random::Range(0.2f, 0.7f)); }

void LevelCookieBox::OnSpawn(LevelItem& item) { HopAside(item, Random::Range(-0.5f, 0.5f)); }

void LevelUnicorn::OnPointerClickInternal(const PointerEvent& event) {
  LevelSimpleSpawnerItem::OnPointerClickInternal(event);
  PlayUnlessPlaying("Fantasy_Unicorn_Z2B4L1_RainbowPoop", 2);
}

void LevelUnicorn::OnBeginDragInternal(const PointerEvent& event) {
  LevelSimpleSpawnerItem::OnBeginDragInternal(event);
  PlayUnlessPlaying("Fantasy_Unicorn_Z2B4L1_EmitSound", 5);
}

/// The sounds are numbered from 1.
void LevelUnicorn::PlayUnlessPlaying(std::string_view name, int variants) {
  if (_soundPlayer->IsPlaying()) return;
  // The upper bound is one past the last number: 2 variants give Range(1, 3), so 1 or 2.
  _soundPlayer->Play(fmt::format("{}{}", name, Random::Range(1, variants + 1)), false, 1);
}

}  // namespace game
