#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/level/areas/level_drop_area.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GameSoundPlayer;

/// A bin. It swallows what is dropped on it, and each tap gives the latest back, until the level is left.
class LevelKillArea : public LevelDropArea, public IPointerClickHandler, public IPointerDownHandler {
  ENGINE_TYPE(LevelKillArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  float GetMaxItemsWidth() const override { return std::numeric_limits<float>::max(); }

  /// In place of a landing.
  virtual void KillItem(LevelItem& item);

  void OnPointerClick(const PointerEvent& event) override;
  /// Taking the press keeps it, and with it the tap, from whatever the area belongs to.
  void OnPointerDown(const PointerEvent&) override {}

 protected:
  void OnCreate() override;
  /// What lies in it keeps its place behind the lip.
  void OnLevelPostInit() override {}

  virtual void PlaySound();
  virtual void OnPostKillItem(LevelItem&) {}
  virtual void OnPointerClickBeforeRestoringItem() {}
  virtual Vector2 GetTweenDestinationOffset() const { return {0, -0.5f}; }

 private:
  enum class Side { Behind = -1, InFront = 1 };

  void SortTo(LevelItem& item, Side side) const;
  Tween HopOverLip(LevelItem& item, Side to, float scale);
  void ThrowOut(LevelItem& item);
  void ClearOutRestoredItems();
  void DestroySwallowedItems();

  // Settings
  /// The lip, behind which things disappear.
  Ref<SpriteRenderer> _frontSprite;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  float _volume = 1;

  std::vector<Ref<LevelItem>> _itemsToDestroy;
};

}  // namespace game
