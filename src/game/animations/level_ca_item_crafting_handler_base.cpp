/*
 * Lets a character turn a material in one hand into something else with the tool in the other.
 * Changes to the holder's items refresh _work, the current material with its possible outcomes,
 * and the menu's entries and pictures are read from it. An entry's index is its place in the
 * outcome list; it is remembered when the entry begins and spent when the animation's "Craft"
 * event arrives, which replaces the material. If the tool is picked up with nothing to work on, a
 * hint bubble suggests a material instead.
 */
#include "game/animations/level_ca_item_crafting_handler_base.h"

#include "engine/render/renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/animations/ca_target.h"
#include "game/animations/handlers/ca_entries.h"
#include "game/animations/hints/level_hint_bubble.h"
#include "game/animations/hints/level_hint_bubble_data.h"
#include "game/animations/hints/level_hint_bubble_state.h"
#include "game/behaviours/crafting/level_craftable_item_handler.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/time_damper.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"

namespace game {
namespace {

constexpr float kHintPauseSeconds = 60;
constexpr float kSlideSeconds = 0.1f;

Shared<Sprite> ThumbOf(const PDPrefab& outcome) {
  const auto handler = outcome.GetComponent<LevelCraftingOutcomeItemHandler>();
  if (!handler) {
    Log::Error("Crafting: No {} on an outcome prefab", LevelCraftingOutcomeItemHandler::StaticType().GetName());
    return nullptr;
  }
  // A missing picture is logged but not fatal: the outcome is still offered, and the null thumb
  // leaves the menu its usual picture.
  if (!handler->GetThumbSprite()) Log::Error("Crafting: Sprite is null!");
  return handler->GetThumbSprite();
}

}  // namespace

REGISTER_COMPONENT(LevelCAItemCraftingHandlerBase, LevelCAItemHandlerBase, _craftingData, _hintBubbleSprite,
                   _soundPlayer, _craftingSoundName);

void LevelCAItemCraftingHandlerBase::OnCreate() {
  LevelCAItemHandlerBase::OnCreate();
  // Stays registered until OnTeardown takes it out again.
  LevelHintBubbleTargets::AddItem(*this);
}

// What it offers

LevelCAConfigs LevelCAItemCraftingHandlerBase::GetAnimations() {
  // One entry for each outcome, all with the same animation, so that an entry's index doubles as
  // the outcome's index. No material means no entries.
  const size_t count = _work ? _work->result.outcomes.size() : 0;
  return CAEntries::Share(std::vector(count, CAEntries::Once(GetAnimationNameForAllConfigItems())));
}

Shared<Sprite> LevelCAItemCraftingHandlerBase::TryOverrideConfigThumb(int configIndex) const {
  // The index may come from a menu built for an earlier material, so it is checked against the
  // present outcomes.
  if (!_work || !IsValidIndex(_work->result.outcomes, configIndex)) return nullptr;
  return _work->result.outcomes[configIndex].thumb;
}

Shared<Sprite> LevelCAItemCraftingHandlerBase::TryOverridePanelSprite() const {
  return Resources::Load<Sprite>("ContextualAnimationMenu/PanelSkins/Crafting/Crafting_Panel_Slice");
}

// Works from the hands as they are now and leaves _work alone, because IsRelevantForTarget calls
// it as a mere question.
auto LevelCAItemCraftingHandlerBase::TryGetItemToCraft(ICATarget& target) -> std::optional<Work> {
  const Ref<LevelCharacter> character = AsCharacter(target);
  if (!character) return std::nullopt;
  const LevelCharacterInteractionHandler& hands = character->GetInteractionHandler();
  const std::array held{hands.TryGetHandItem(CharacterHandType::LeftHand),
                        hands.TryGetHandItem(CharacterHandType::RightHand)};
  // Both hands must be full, since one of them holds the tool and the other the material.
  if (!held[0] || !held[1]) return std::nullopt;
  for (const Ref<LevelItem>& item : held) {
    const auto material = item->GetComponent<LevelCraftableItemHandler>();
    // The tool itself is passed over, even if it could serve as a material for another tool.
    if (!material || item == &GetLevelItem()) continue;
    if (const Result* result = TryGetOutcomes(material->GetCraftingType())) return Work{item, *result};
  }
  return std::nullopt;
}

auto LevelCAItemCraftingHandlerBase::TryGetOutcomes(LevelCraftingType craftingType) -> const Result* {
  // Results are kept by crafting type, so the prefabs are gone through once. A type without data
  // is not recorded and is asked for again next time.
  if (const Result* known = _results.Find(craftingType)) return known;
  const LevelCraftingDataItem::Result* data = _craftingData->TryGetCraftingOutcomes(craftingType);
  if (!data) return nullptr;
  Result& result = _results[craftingType] = {data->hudThumb};
  for (int i = 0; i < Count(data->outcomes); ++i) {
    // Outcomes without a prefab are left out and the rest move up: if the second of three is
    // missing, index 1 means the third. Indices are therefore into this list and not into the
    // data.
    if (const Ref<PDPrefab> prefab = data->GetOutcomePrefab(i)) result.outcomes.push_back({prefab, ThumbOf(*prefab)});
  }
  return &result;
}

// Following the holder's hands

void LevelCAItemCraftingHandlerBase::OnAddedToTarget(ICATarget& target) {
  LevelCAItemHandlerBase::OnAddedToTarget(target);
  const Ref<LevelCharacter> character = AsCharacter(target);
  if (!character) return;
  // The hint depends on this result: it appears just when there is nothing to craft.
  _work = TryGetItemToCraft(target);
  if (!_work) ShowNextHint(*character);
}

void LevelCAItemCraftingHandlerBase::OnRemovedFromTarget(ICATarget& target) {
  LevelCAItemHandlerBase::OnRemovedFromTarget(target);
  _work.reset();
  _currentConfigIndexPlaying.reset();
  HideHint(target);
}

// An item with handlers of its own has the menu updated anyway.

void LevelCAItemCraftingHandlerBase::OnItemAddedToTarget(ICATarget& target, LevelItem& item) {
  LevelCAItemHandlerBase::OnItemAddedToTarget(target, item);
  // Has to be renewed before the menu is told, because GetAnimations and the thumbs read it.
  _work = TryGetItemToCraft(target);
  if (!_work) return;
  HideHint(target);
  if (!item.HasComponent<LevelCAHandlerBase>()) CATargetEvents::OnUpdateCAListAction(target, true);
}

void LevelCAItemCraftingHandlerBase::OnItemDetachedFromTarget(ICATarget& target, LevelItem& item) {
  LevelCAItemHandlerBase::OnItemDetachedFromTarget(target, item);
  // The new state is worked out first and the old one is returned, so the menu is told when the
  // last material goes and not when a hand changes without any work being lost.
  const bool hadWork = std::exchange(_work, TryGetItemToCraft(target)).has_value();
  if (hadWork && !_work && !item.HasComponent<LevelCAHandlerBase>())
    CATargetEvents::OnUpdateCAListAction(target, false);
}

// Crafting

void LevelCAItemCraftingHandlerBase::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  LevelCAItemHandlerBase::OnAnimationBegin(target, config);
  // A negative index is not one of the outcome entries, so there is nothing to remember for the
  // "Craft" event.
  if (config.index < 0) return;
  _currentConfigIndexPlaying = config.index;
  const Ref<LevelCharacter> character = AsCharacter(target);
  if (!character || !_work || !_work->item) return;

  // Puts the tool in the right hand and the material in the left. The switch snaps, as a sliding
  // one would start its own movement of the material alongside the one below.
  if (GetLevelItem().GetMyItemOnCharacterType() != ItemOnCharacterType::RightHand) TrySwitchHands(*character, true);
  // The material slides to the negative of its extents: extents of (0.4, 0.3) bring it to the
  // local position (-0.4, -0.3).
  const Vector2 extents = _work->item->GetMyRenderer()->GetBounds().extents;
  Tween::MoveLocal(_work->item, -extents, kSlideSeconds);
}

void LevelCAItemCraftingHandlerBase::OnAnimationEnd(ICATarget& target) {
  LevelCAItemHandlerBase::OnAnimationEnd(target);
  // An entry that ends before its "Craft" event leaves no index behind, so nothing is crafted and
  // the material is kept.
  _currentConfigIndexPlaying.reset();
}

void LevelCAItemCraftingHandlerBase::OnAnimationEvent(ICATarget& target, TrackEntry& entry,
                                                      const AnimationEvent& event) {
  LevelCAItemHandlerBase::OnAnimationEvent(target, entry, event);
  const Ref<LevelCharacter> character = AsCharacter(target);
  if (character && event.name == "Craft") TryCraftCurrentItem(*character);
}

bool LevelCAItemCraftingHandlerBase::TryCraftCurrentItem(LevelCharacter& character) {
  if (!_work || !_currentConfigIndexPlaying) return false;
  // Taken out at once, so a second "Craft" event in the same entry crafts nothing.
  const int index = *std::exchange(_currentConfigIndexPlaying, std::nullopt);
  // A copy, because _work is reset below while the material and the outcomes are still in use.
  const auto [material, result] = *_work;
  // The material may have left the character since the entry began, and then it must not be used
  // up.
  if (!material || !material->GetObject().IsChildOf(character.GetObject())) {
    _work.reset();
    return false;
  }
  // The material is only used up for something that can take its place.
  if (!WenzoUtils::IsValidIndex(result.outcomes, index, this)) return false;
  const Ref<PDPrefab> outcome = result.outcomes[index].prefab;
  if (!outcome || !outcome->HasComponent<LevelItem>()) return false;

  // Cleared before the material goes, so that a detach notice during UseUp finds no work to lose;
  // Present updates the menu at the end.
  _work.reset();
  // Read while the material is still held, because the outcome takes over the same hand.
  const CharacterHandType hand = GetCharacterHandType(material->GetMyItemOnCharacterType());
  UseUp(*material);
  Present(*outcome, character, hand);
  return true;
}

void LevelCAItemCraftingHandlerBase::UseUp(LevelItem& material) {
  // Whatever rests on the material is let go first, so that it does not vanish along with it.
  material.ReleaseItemsOnSelf();
  if (const auto hinted = material.GetComponent<ILevelHintBubbleTarget>()) LevelHintBubbleState::MarkAsUsed(*hinted);
  LevelUtils::VanishLevelItem(material, true);
}

void LevelCAItemCraftingHandlerBase::Present(PDPrefab& outcome, LevelCharacter& character, CharacterHandType hand) {
  // Both dereferences rely on TryCraftCurrentItem, which has checked that the prefab carries a
  // LevelItem.
  LevelItem& item = *PDUtils::Spawn(outcome)->GetComponent<LevelItem>();
  // Comes before PutInHand, so that set-up is done by the time the character holds the item.
  if (const auto spawned = item.GetComponent<ILevelSpawnDuringGameplay>()) spawned->OnSpawnDuringGameplay();
  character.GetInteractionHandler().PutInHand(item, hand, {.snap = true});
  WenzoUtils::PlayVanishEffect(*item.GetMyRenderer(), {.parent = item.GetObject().GetParent()});
  PlaySound(_craftingSoundName);
  CATargetEvents::OnUpdateCAListAction(character, false);
}

void LevelCAItemCraftingHandlerBase::PlaySound(std::string_view soundName) {
  if (!_soundPlayer) return SoundManager::instance->Play(soundName);
  _soundPlayer->Play(soundName);
}

// Hints

bool LevelCAItemCraftingHandlerBase::IsMatching(const ILevelHintBubbleTarget& other) const {
  // Tools are hint targets too, so the type is checked as well as the number: a tool matches
  // materials and not another tool.
  return dynamic_cast<const LevelCraftableItemHandler*>(&other) && other.GetMatchID() == GetMatchID();
}

Shared<Sprite> LevelCAItemCraftingHandlerBase::GetSprite() const {
  return _hintBubbleSprite ? _hintBubbleSprite : FindFirstSprite(GetObject());
}

int LevelCAItemCraftingHandlerBase::GetMatchID() const { return static_cast<int>(_craftingData->toolType); }

std::string LevelCAItemCraftingHandlerBase::GetTimeDamperKey() const {
  // Handlers that return the same name share one pause. By default that is the type's name, so two
  // tools of one type pause together.
  return std::string(TIME_DAMPER_KEY_PREFIX) + GetHandlerName();
}

void LevelCAItemCraftingHandlerBase::ShowNextHint(LevelCharacter& character) {
  std::optional<LevelHintBubbleData::Match> match = LevelHintBubbleData::TryGetValue(*this);
  if (!match || TimeDamper::TryDamp(GetTimeDamperKey())) return;
  std::vector<LevelHintBubbleData::SubMatch>& hints = match->subMatches;
  // Suggestions that have no items or that the player has already used are dropped, so the list
  // can be shorter than at the last call.
  std::erase_if(hints, [&](const auto& hint) {
    return hint.items.empty() || LevelHintBubbleState::IsUsed(GetHintBubbleType(), GetMatchID(), hint.subMatchId);
  });
  if (hints.empty()) return;

  // The remainder keeps an old index inside a shorter list. With three hints the calls show 0, 1
  // and 2; after 2 the next index is 0, the round is complete and the pause of 60 seconds starts.
  const int index = _hintBubbleItemIndex % Count(hints);
  _hintBubbleItemIndex = (index + 1) % Count(hints);
  if (_hintBubbleItemIndex == 0) TimeDamper::Set(GetTimeDamperKey(), kHintPauseSeconds);

  const Ref<PDPrefab> prefab = hints[index].items.front().GetPDPrefab();
  const Ref<ILevelHintBubbleTarget> suggestion = prefab ? prefab->GetComponent<ILevelHintBubbleTarget>() : nullptr;
  const Ref<LevelHintBubble> bubble = character.GetHintBubble();
  // The index has already moved on, so a hint that cannot be shown is skipped and not tried again
  // at the next call.
  if (!suggestion || !bubble) return;
  bubble->SetSprites(suggestion->GetSprite(), GetSprite());
  bubble->Show();
}

void LevelCAItemCraftingHandlerBase::HideHint(ICATarget& target) {
  // Looks below the target itself, so it also works for one that is not a character.
  if (const auto bubble = target.GetTransform().GetComponentInChildren<LevelHintBubble>()) bubble->Hide();
}

}  // namespace game
