/*
 * Keeps the list of hint targets that GetItems filters by type and match id, and finds a default
 * picture for an object.
 */
#include "game/animations/hints/level_hint_bubble_targets.h"

#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

PerRun<std::vector<Ref<ILevelHintBubbleTarget>>> instances;

}  // namespace

// Duplicates are not checked for: a target added twice is listed twice, and RemoveItem takes out
// one at a time.
void LevelHintBubbleTargets::AddItem(ILevelHintBubbleTarget& target) { instances.emplace_back(target); }

bool LevelHintBubbleTargets::RemoveItem(ILevelHintBubbleTarget& target) { return RemoveFirst(instances, &target); }

std::vector<Ref<ILevelHintBubbleTarget>> LevelHintBubbleTargets::GetItems(LevelHintBubbleType type, int matchId) {
  std::vector<Ref<ILevelHintBubbleTarget>> found;
  std::ranges::copy_if(instances, std::back_inserter(found), [&](const auto& target) {
    // Skips references that have become null.
    return target && target->GetHintBubbleType() == type && target->GetMatchID() == matchId;
  });
  return found;
}

Shared<Sprite> FindFirstSprite(const SceneObject& object) {
  const Ref<SpriteRenderer> renderer = object.GetComponentInChildren<SpriteRenderer>(Include::Inactive);
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace game
