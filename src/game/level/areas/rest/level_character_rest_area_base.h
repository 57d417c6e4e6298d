#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

class LevelCharacter;

/// A seat or a bed. The character does the settling, and tells the area of each step.
class LevelCharacterRestAreaBase : public LevelConsumerAreaBase, public IItemsHolderArea {
  ENGINE_TYPE(LevelCharacterRestAreaBase);

 public:
  Event<LevelCharacterRestAreaBase&, LevelCharacter&> OnCharacterBeginDropAction;
  Event<LevelCharacterRestAreaBase&, LevelCharacter&> OnCharacterEndDropAction;
  Event<LevelCharacterRestAreaBase&, LevelCharacter&> OnCharacterPickUpAction;

  /// The character is in place at once, without a slide.
  bool ShouldForceSnap() const { return _shouldForceSnap; }
  bool IsFlipped() const { return _isFlipped; }
  bool PreventItemsHolding() const { return _preventItemsHolding; }

  /// Nobody rests on a chair that stands where characters may not.
  bool CanConsumeItem(LevelItem& item) override;
  virtual Ref<LevelCharacter> GetFirstCharacter() const = 0;
  /// They drop where they are.
  virtual void ReleaseCharacters() { ReleaseCharactersAmong(GetObject().GetChildren()); }
  void ReleaseItems() final { ReleaseCharacters(); }

  virtual void OnCharacterBeginDrop(LevelCharacter& character) { OnCharacterBeginDropAction(*this, character); }
  virtual void OnCharacterEndDrop(LevelCharacter& character) { OnCharacterEndDropAction(*this, character); }
  virtual void OnCharacterPickUp(LevelCharacter& character);

 protected:
  void ReleaseCharactersAmong(const std::vector<Ref<SceneObject>>& objects);
  static Ref<LevelCharacter> GetCharacterAt(const SceneObject& place);

 private:
  // Settings
  bool _shouldForceSnap = false;
  bool _isFlipped = false;
  bool _preventItemsHolding = false;
};

}  // namespace game
