/*
 * Declares the category button, which listens to the same static event that it raises, so that
 * choosing one button clears the others.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/game_ui_element.h"
#include "game/maker/menu/category_type.h"

namespace engine {
class SpriteImage;
}

namespace game {

class LevelMakerMenu;

/// A button of the maker's menu that shows one category. The chosen one is highlighted.
class LevelMakerMenuCategoryItem : public GameUIElement, public IPointerClickHandler {
  ENGINE_TYPE(LevelMakerMenuCategoryItem);

 public:
  // Static, so one press reaches the menu, the items animator and the other buttons without any
  // links between them.
  static inline StaticEvent<LevelMaker::CategoryType> OnCategoryItemClickAction;

  LevelMaker::CategoryType GetCategoryType() const { return _categoryType; }
  bool IsChosen() const { return _isChosen; }

  void Init(LevelMakerMenu& menu);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kPopStagger = 0.05f;
  static constexpr float kShrinkSeconds = 0.2f;

  void OnCreate() override;
  void CallOnClickActionIfNeeded();
  void OnCategoryItemClick(LevelMaker::CategoryType category);
  void OnBarSetActive(bool value);
  void OnEditButtonClick();

  // Settings
  LevelMaker::CategoryType _categoryType = LevelMaker::CategoryType::None;
  Ref<SceneObject> _background;
  Ref<SpriteImage> _image;

  // Null until Init. Its CurrentCategoryType decides whether this button announces itself.
  Ref<LevelMakerMenu> _menu;
  bool _isChosen = false;
  // Set at the end of Init. Until then an edit click is ignored here, as the menu's own set-up
  // makes the first choice.
  bool _didInit = false;
};

}  // namespace game
