#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/avatars/category_type.h"

namespace engine {
class RectTransform;
class Sprite;
class SpriteImage;
}  // namespace engine

namespace game {

/// A picture button of the category bar.
class AvatarMakerCategory : public Component, public IPointerClickHandler {
  ENGINE_TYPE(AvatarMakerCategory);

 public:
  static inline StaticEvent<CategoryType> OnCategoryButtonClickAction;

  /// The marker moves behind whichever of its buttons is selected.
  void Init(RectTransform& indicator);
  CategoryType GetCategoryType() const { return _categoryType; }
  /// Does nothing while it is selected.
  void ForceClick();
  void OnPointerClick(const PointerEvent&) override { ForceClick(); }

 protected:
  void SetCategory(CategoryType category, const Shared<Sprite>& picture);
  void SetPressed(bool isPressed);

 private:
  void OnCategoryButtonClick(CategoryType category);
  void AnimateIndicator();

  // Settings
  CategoryType _categoryType = CategoryType::None;
  Shared<Sprite> _pressedSprite;

  Ref<RectTransform> _indicator;
  bool _isPressed = false;
};

/// A button of the subcategory row, as it is for one parent.
struct SubcategoryData {
  game::CategoryType CategoryType = game::CategoryType::None;
  Shared<engine::Sprite> Sprite;

  ENGINE_RECORD(SubcategoryData, CategoryType, Sprite);
};

/// A button of the subcategory row. Each parent category gives it another meaning.
class AvatarMakerSubcategory : public AvatarMakerCategory {
  ENGINE_TYPE(AvatarMakerSubcategory);

 public:
  /// Leaves it shrunk to nothing, ready to pop in.
  void SetSubcategoryData(const SubcategoryData& data);
  void ForceDisable() { SetPressed(false); }
  /// Pops in after those before it.
  void AnimatePunchScale(int placeInRow);

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace game
