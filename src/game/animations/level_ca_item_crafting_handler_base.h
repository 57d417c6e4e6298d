#pragma once

#include "game/animations/hints/level_hint_bubble_targets.h"
#include "game/animations/level_ca_item_handler_base.h"

namespace game {

class GameSoundPlayer;
class LevelCraftingDataItem;
class PDPrefab;
enum class LevelCraftingType : int;

/// A tool. With a material in the holder's other hand it offers an entry for each thing that can be made of it;
/// without one it brings up a hint.
class LevelCAItemCraftingHandlerBase : public LevelCAItemHandlerBase,
                                       public ILevelHintBubbleTarget,
                                       public ILevelHintBubbleLeadingTarget {
  ENGINE_TYPE(LevelCAItemCraftingHandlerBase);

 public:
  static constexpr std::string_view TIME_DAMPER_KEY_PREFIX = "Crafting_";

  const Shared<LevelCraftingDataItem>& GetCraftingData() const { return _craftingData; }
  virtual std::string GetAnimationNameForAllConfigItems() const = 0;

  LevelCAConfigs GetAnimations() override;
  std::string GetFolderName() const override { return "Crafting"; }
  int GetPriority() const override { return 1; }
  bool IsRelevantForTarget(ICATarget& target) override { return TryGetItemToCraft(target).has_value(); }
  Shared<Sprite> TryOverrideConfigThumb(int configIndex) const override;
  Shared<Sprite> TryOverrideMainThumb() const override { return _work ? _work->result.hudThumb : nullptr; }
  Shared<Sprite> TryOverridePanelSprite() const override;

  void OnAddedToTarget(ICATarget& target) override;
  void OnRemovedFromTarget(ICATarget& target) override;
  void OnItemAddedToTarget(ICATarget& target, LevelItem& item) override;
  void OnItemDetachedFromTarget(ICATarget& target, LevelItem& item) override;
  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;
  void OnAnimationEnd(ICATarget& target) override;
  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override;

  bool IsMatching(const ILevelHintBubbleTarget& other) const override;
  Shared<Sprite> GetSprite() const override;
  LevelHintBubbleType GetHintBubbleType() const override { return LevelHintBubbleType::Crafting; }
  int GetMatchID() const override;

 protected:
  void OnCreate() override;
  void OnTeardown() override { LevelHintBubbleTargets::RemoveItem(*this); }

  /// Swaps the material for the outcome of the entry that plays.
  bool TryCraftCurrentItem(LevelCharacter& character);
  void PlaySound(std::string_view soundName);

 private:
  struct Outcome {
    Ref<PDPrefab> prefab;
    Shared<Sprite> thumb;
  };
  struct Result {
    Shared<Sprite> hudThumb;
    std::vector<Outcome> outcomes{};
  };
  /// A material in hand, and what can be made of it.
  struct Work {
    Ref<LevelItem> item;
    Result result;
  };

  std::optional<Work> TryGetItemToCraft(ICATarget& target);
  const Result* TryGetOutcomes(LevelCraftingType craftingType);
  void ShowNextHint(LevelCharacter& character);
  std::string GetTimeDamperKey() const;
  static void HideHint(ICATarget& target);
  static void UseUp(LevelItem& material);
  void Present(PDPrefab& outcome, LevelCharacter& character, CharacterHandType hand);

  // Settings
  Shared<LevelCraftingDataItem> _craftingData;
  /// For the hint, in place of its own picture.
  Shared<Sprite> _hintBubbleSprite;
  /// May be absent.
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _craftingSoundName = "Crafting_Prize";

  OrderedMap<LevelCraftingType, Result> _results;
  std::optional<Work> _work;
  std::optional<int> _currentConfigIndexPlaying;
  int _hintBubbleItemIndex = 0;
};

}  // namespace game
