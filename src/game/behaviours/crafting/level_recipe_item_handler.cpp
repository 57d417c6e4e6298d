/*
 * Combines two items when one is dropped on another that has this handler too. TryDropInteraction
 * checks both and looks up a recipe by their prefab GUIDs. ApplyRecipe then spawns the outcome
 * where the target is, uses up both ingredients and plays the effect. The didInteract flag becomes
 * true only when an outcome was really made.
 */
#include "game/behaviours/crafting/level_recipe_item_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/scene_data/level_recipes.h"

namespace game {

REGISTER_COMPONENT(LevelRecipeItemHandler, LevelSimpleItemHandlerConsumerBase, _keepItem, _useEffectColorHandler,
                   _particleSystemColor, _overrideEffectPrefab);

void LevelRecipeItemHandler::OnCreate() {
  GetLevelItem().TryDropInteractionAction.Add(this, &LevelRecipeItemHandler::TryDropInteraction);
  const Ref<LevelEffectColorHandler> colors = GetComponent<LevelEffectColorHandler>();
  // An alpha of 0 counts as no colour set, so the colour handler's is then taken even without the
  // setting.
  if (colors && (_useEffectColorHandler || _particleSystemColor.a == 0)) _particleSystemColor = colors->GetColor();
}

void LevelRecipeItemHandler::TryDropInteraction(ILevelConsumer& consumer, bool& didInteract) {
  auto* other = dynamic_cast<LevelRecipeItemHandler*>(&consumer);
  if (didInteract || !other) return;
  const Ref<PDPrefab> prefab = GetComponent<PDPrefab>();
  if (!prefab) return Log::Error("{} has no PDPrefab!", GetName());
  if (!LevelUtils::CanItemInteractWithConsumer(GetLevelItem(), consumer)) return;
  // Neither side may carry further items. The target's count includes its own LevelItem, so 1 is
  // still allowed.
  if (other->GetComponentsInChildren<LevelItem>().size() > 1 || GetLevelItem().HasLevelItemsOnSelf()) return;
  const Ref<PDPrefab> otherPrefab = other->GetComponent<PDPrefab>();
  if (!otherPrefab) return Log::Error("{} Consumer doesn't have PDPrefab!", GetName());

  // The dropped item's GUID goes first and the target's second.
  const auto outcome = LevelRecipesData::TryGetRecipeOutcome(prefab->GetPrefabGuid(), otherPrefab->GetPrefabGuid());
  didInteract = outcome && ApplyRecipe(*other, *outcome);
}

bool LevelRecipeItemHandler::ApplyRecipe(LevelRecipeItemHandler& other, const std::string& outcomePrefabGuid) {
  // The position is read before UseUp, which may destroy the target.
  const Ref<PDPrefab> spawned = PDUtils::Spawn(outcomePrefabGuid, other.GetObject().GetPosition());
  const Ref<LevelItem> outcome = spawned ? spawned->GetComponent<LevelItem>() : nullptr;
  // Checked before anything is used up, so a failed spawn costs neither ingredient. An instance
  // that is no LevelItem is removed again.
  if (!outcome) {
    Log::Error("{} instance doesn't have LevelItem!", GetName());
    if (spawned) WenzoUtils::DestroyGeneric(spawned->GetObject());
    return false;
  }

  other.UseUp();
  UseUp();
  // The outcome is told of its ingredients with the target first, the reverse of the recipe
  // lookup.
  if (const auto target = outcome->GetComponent<ILevelRecipeItemTarget>()) {
    target->OnCreatedByRecipe(other.GetLevelItem(), GetLevelItem());
  }
  outcome->PerformBasicDrop(true);
  WenzoUtils::PlayVanishEffect(
      *outcome->GetMyRenderer(),
      {.parent = outcome->GetObject(), .particleSystem = _overrideEffectPrefab, .color = _particleSystemColor});
  SoundManager::instance->Play("Puff");
  return true;
}

void LevelRecipeItemHandler::UseUp() {
  // Each ingredient goes by its own setting, so one can be kept and dropped while the other is
  // destroyed.
  _keepItem ? GetLevelItem().PerformBasicDrop() : LevelUtils::DestroyLevelItem(GetLevelItem(), true);
}

}  // namespace game
