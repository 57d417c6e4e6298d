#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class IItemsHolderArea;

struct LevelFoldableItemPD {
  bool isFolded = false;

  ENGINE_RECORD(LevelFoldableItemPD, isFolded);
};

/// An item with two looks, folded and unfolded, that a tap switches: each has its sprite and its objects. What lies on
/// the look that goes away is let go.
class LevelFoldableItem : public LevelItem {
  ENGINE_TYPE(LevelFoldableItem);

 public:
  bool IsFolded() const { return _isFolded; }
  virtual void ToggleState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  const std::vector<Ref<SceneObject>>& GetUnfoldedObjects() const { return _unfoldedObjects; }
  /// Shown and hidden with the unfolded look from now on.
  void AddUnfoldedObject(Ref<SceneObject> object) { _unfoldedObjects.push_back(object); }
  void RemoveUnfoldedObject(const Ref<SceneObject>& object) { std::erase(_unfoldedObjects, object); }
  void SetShouldPerformBasicDropOnClick(bool shouldDrop) { _shouldPerformBasicDropOnClick = shouldDrop; }

  void SetFoldedState();
  void PlaySound();

 private:
  void EnsureAreas();

  // Settings
  Shared<Sprite> _unfoldedSprite;
  Shared<Sprite> _foldedSprite;
  std::vector<Ref<SceneObject>> _unfoldedObjects;
  std::vector<Ref<SceneObject>> _foldedObjects;
  std::string _soundName;
  float _volume = 1;
  bool _shouldPerformBasicDropOnClick = true;

  bool _isFolded = false;
  std::optional<std::vector<Ref<IItemsHolderArea>>> _unfoldedItemsHolderAreas;
  std::optional<std::vector<Ref<IItemsHolderArea>>> _foldedItemsHolderAreas;
};

}  // namespace game
