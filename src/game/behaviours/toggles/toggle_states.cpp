/*
 * Steps a component through a list of looks, either sprites of an item or poses of a skeleton,
 * with the position kept in `_currentIndex`. Starting finds the index of what is already shown,
 * showing the next one moves the index, displays the entry and plays the sound, and restoring
 * takes a given index silently. Skeleton poses also switch a matching object on, and are led into
 * by a transition unless they are snapped.
 */
#include "game/behaviours/toggles/toggle_states.h"

#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/toggles/toggling.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"

namespace game {

void ToggleStates::PlaySound() { PlaySoundThrough(_soundPlayer, _soundName, _volume); }

// The -1 is stored as well as logged. It does no harm to the next step in order, which gives (-1 +
// 1) % count = 0, the first entry.
void ToggleStates::StartAt(int index, const Component& owner) {
  _currentIndex = index;
  if (index == -1) WenzoUtils::LogErrorWithInfo("_currentIndex == -1!", owner.GetObject());
}

// The empty list has to be caught here, because `PickNextToggleIndex` takes a remainder by
// `count`.
bool ToggleStates::MoveToNext(int count, std::string_view listName, const Component& owner) {
  if (count == 0) {
    WenzoUtils::LogErrorWithInfo(fmt::format("{}.Length == 0!", listName), owner.GetObject());
    return false;
  }
  _currentIndex = PickNextToggleIndex(_currentIndex, count, _isRandom);
  return true;
}

void SpriteToggleStates::StartAtShownSprite(const LevelItem& item) {
  const auto renderer = item.GetMyRenderer().As<SpriteRenderer>();
  if (!renderer) return WenzoUtils::LogErrorWithInfo("MyRenderer is not spriteRenderer!", item.GetObject());
  StartAt(IndexOf(_sprites, renderer->GetSprite()), item);
}

void SpriteToggleStates::ShowNextSprite(LevelItem& item) {
  if (!MoveToNext(Count(_sprites), "_sprites", item)) return;
  item.SetSprite(_sprites[_currentIndex]);
  PlaySound();
}

// An index that does not fit the list leaves both the sprite and `_currentIndex` as they were.
void SpriteToggleStates::RestoreSprite(LevelItem& item, int index) {
  if (!WenzoUtils::IsValidIndex(_sprites, index, item.GetObject())) return;
  _currentIndex = index;
  item.SetSprite(_sprites[index]);
}

void SpineToggleStates::StartAtInitialAnimation() {
  const std::string& initial = _skeletonAnimation->GetInitialAnimation();
  // A blank initial animation keeps the current index without a log, while a name that is not in
  // the list ends up as -1.
  if (!Trim(initial).empty()) StartAt(IndexOf(_idleAnimationsNames, initial), *_skeletonAnimation);
}

void SpineToggleStates::ShowNextPose() {
  if (!MoveToNext(Count(_idleAnimationsNames), "_idleAnimationsNames", *_skeletonAnimation)) return;
  SetAnimation(_currentIndex, false);
  PlaySound();
}

void SpineToggleStates::RestorePose(int index) {
  if (!WenzoUtils::IsValidIndex(_idleAnimationsNames, index, _skeletonAnimation->GetObject())) return;
  _currentIndex = index;
  SetAnimation(index, true);
}

void SpineToggleStates::SetAnimation(int index, bool snap) {
  // There may be fewer objects than poses: with two objects, index 2 hides both.
  for (int i = 0; i < Count(_gameObjects); ++i) _gameObjects[i]->SetActive(i == index);

  const std::string& idle = _idleAnimationsNames.at(index);
  if (snap) {
    // A mix duration of 0 makes the pose appear at once, with no blend from what played before.
    if (HasAnimation(idle, "animationName")) _skeletonAnimation->SetAnimation(0, idle)->SetMixDuration(0);
    return;
  }
  // Unless it snaps, a pose needs an entry at the same index in both name lists, since `at` throws
  // beyond the end.
  const std::string& transition = _transitionAnimationsNames.at(index);
  // Both animations are looked up before the track is touched, so a transition never starts
  // without an idle to follow it.
  if (!HasAnimation(transition, "transitionAnimationName") || !HasAnimation(idle, "idleAnimationName")) return;
  // The order matters: the first call replaces what plays on track 0, the second lines the idle up
  // behind it. Braces evaluate their elements from left to right, which guarantees it.
  const std::array entries{_skeletonAnimation->SetAnimation(0, transition),
                           _skeletonAnimation->QueueAnimation(0, idle)};
  // When blending is on, both entries keep the mix durations that they were given. An override
  // that returns false makes both cuts hard.
  if (BlendsTransitions()) return;
  for (const Shared<TrackEntry>& entry : entries) entry->SetMixDuration(0);
}

bool SpineToggleStates::HasAnimation(const std::string& name, std::string_view role) const {
  if (_skeletonAnimation->FindAnimation(name)) return true;
  WenzoUtils::LogErrorWithInfo(fmt::format("Animation is null for {}[{}]", role, name),
                               _skeletonAnimation->GetObject());
  return false;
}

}  // namespace game
