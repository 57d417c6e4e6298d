/*
 * Offers dropped food to its receiver and throws crumbs when the eating begins. A character is
 * asked through its interaction handler, which is given a callback to OnBeginEating; another
 * consumer is asked through ILevelEater and is given this handler itself. Once didInteract is
 * true, nobody else is asked. The crumbs are a separate object, attached to the eater's mouth and
 * removed by a timer.
 */
#include "game/behaviours/food/level_eatable_item_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/bone_follower.h"
#include "game/animations/handlers/food_handlers.h"
#include "game/behaviours/food/level_eater.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/core/game_info.h"
#include "game/core/utils/destroy_timer.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_interaction_handler.h"

namespace game {

REGISTER_COMPONENT(LevelEatableItemHandler, Component, _useEffectColorHandler, _particleSystemColor,
                   _overrideEffectPrefab);

namespace {

constexpr std::string_view kCrumbsTemplate = "Level/FoodParticleSystem";

/// Gives the object to destroy when the effect is over.
SceneObject& AttachToMouth(SceneObject& effect, LevelItem& eater) {
  SceneObject* outermost = &effect;
  if (const auto character = Ref(&eater).As<LevelCharacter>()) {
    // The timer must go on the object that follows the bone, which need not be the effect itself.
    outermost = &character->GetInteractionHandler().FollowBone(effect, "Mouth", false, false).GetObject();
  } else if (const auto animal = Ref(&eater).As<ILevelEater>()) {
    effect.SetParent(animal->GetMouthTransform());
  }
  // An eater that is neither kind gives the effect no parent. A local position would then be a
  // world position, and zero would send the crumbs to the origin.
  if (effect.GetParent()) effect.SetLocalPosition(Vector2(0, 0));
  return *outermost;
}

}  // namespace

void LevelEatableItemHandler::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  _levelItem->TryDropInteractionWithCharacterAction.Add(this,
                                                        &LevelEatableItemHandler::TryDropInteractionWithCharacter);
  _levelItem->TryDropInteractionAction.Add(this, &LevelEatableItemHandler::TryDropInteraction);
  // As with drinks, a handler that is already on the object takes precedence over the default one.
  if (GameInfo::IsUsingAvatarSpineSystem && !HasComponent<LevelCAHandlerBase>()) {
    GetObject().AddComponent<LevelCAEatableItemHandler>();
  }
}

void LevelEatableItemHandler::TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract) {
  if (didInteract) return;
  // The eater is held as a Ref because the callback can run after this method has returned.
  const Callback<> onBeginEating(this, [this, eater = Ref(&character)] { OnBeginEating(*eater); });
  didInteract = character.GetInteractionHandler().TryEat(*_levelItem, onBeginEating);
}

void LevelEatableItemHandler::TryDropInteraction(ILevelConsumer& consumer, bool& didInteract) {
  if (didInteract) return;
  if (auto* eater = dynamic_cast<ILevelEater*>(&consumer)) didInteract = eater->TryEat(*this);
}

Color LevelEatableItemHandler::GetParticleSystemColor() const {
  const auto handler = GetComponent<LevelEffectColorHandler>();
  // If the flag is set but the object has no LevelEffectColorHandler, the colour set here is used.
  return _useEffectColorHandler && handler ? handler->GetColor() : _particleSystemColor;
}

void LevelEatableItemHandler::OnBeginEating(LevelItem& eater) {
  const auto original =
      _overrideEffectPrefab ? _overrideEffectPrefab : Templates::Load<ParticleSystem>(kCrumbsTemplate);
  // Only the crumbs are lost: the log is written and the eating itself is not stopped from here.
  if (!original) return WenzoUtils::LogErrorWithInfo("prefab is null!", this);

  ParticleSystem& crumbs = Instantiate(*original);
  ParticleSettings& settings = crumbs.GetSettings();
  // A particle emitted at the very end still has its whole life ahead, so both times are added: a
  // duration of 1 and a longest lifetime of 0.5 give 1.5 seconds.
  AttachToMouth(crumbs.GetObject(), eater)
      .AddComponent<DestroyTimer>()
      .SetDuration(settings.duration + settings.lifetime.max);
  if (const Color color = GetParticleSystemColor(); color.a > 0) settings.color = color;
  // Started last, so that the first crumbs already have their place and colour.
  crumbs.Play();
}

}  // namespace game
