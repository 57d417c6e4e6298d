#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/avatars/category_type.h"
#include "game/avatars/character_size_type.h"
#include "game/avatars/maker/avatar_maker_color.h"

namespace engine {
class Sprite;
class SpriteImage;
}  // namespace engine

namespace game {

/// A cell of the grid: a skin, a skin tone or a size. It shows whether the avatar has that now.
class AvatarMakerThumb : public Component, public IPointerClickHandler {
  ENGINE_TYPE(AvatarMakerThumb);

 public:
  /// What a cell offers. A skin tone has a colour in place of a picture.
  struct Choice {
    CategoryType category = CategoryType::None;
    Shared<Sprite> picture = {};
    AvatarMakerColor colorModel = {};
    CharacterSizeType sizeType = CharacterSizeType::None;
  };

  static inline StaticEvent<AvatarMakerThumb&> OnThumbClickAction;
  /// It was tapped while worn, and can come off.
  static inline StaticEvent<AvatarMakerThumb&> OnDeleteAction;

  /// The skin that a picture under AvatarMaker/Thumbs stands for.
  static std::string SkinNameOf(CategoryType category, const Sprite& picture);

  void Init(Choice choice, Shared<Sprite> background, Shared<Sprite> frame, float pictureScale);
  CategoryType GetCategoryType() const { return _choice.category; }
  std::string GetSkinName() const { return SkinNameOf(_choice.category, *_choice.picture); }
  const AvatarMakerColor& GetColorModel() const { return _choice.colorModel; }
  CharacterSizeType GetSizeType() const { return _choice.sizeType; }

  bool IsSelected() const { return _isSelected; }
  /// Looks again at what the avatar wears.
  void SyncSelection();
  void Scale(bool grow, float seconds);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool IsWorn() const;

  // Settings
  Ref<SpriteImage> _thumb;
  Ref<SpriteImage> _frame;
  Ref<SpriteImage> _item;
  Ref<SceneObject> _colorIcon;
  Ref<SceneObject> _xButton;
  Color _unchosenColor = Color32{255, 245, 251, 255}.ToColor();
  Color _chosenColor = Color32{174, 135, 219, 255}.ToColor();

  Choice _choice;
  bool _isScaled = false;
  bool _isSelected = false;
};

}  // namespace game
