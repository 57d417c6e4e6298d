#pragma once

#include "engine/tween/tween.h"
#include "game/avatars/category_type.h"

namespace game {

struct AvatarMakerColor;
class AvatarMakerColorsManager;
class AvatarMakerThumb;
class AvatarSpineSkinsManager;

/// Does to the avatar what the editor's menus and its dice ask for.
class AvatarMakerCharacterManager : public Component {
  ENGINE_TYPE(AvatarMakerCharacterManager);

 public:
  static constexpr std::string_view IDLE_ANIMATION_NAME = "Idle_Stand_1";

  static inline StaticEvent<> OnRandomizedAction;

  bool IsLastPressIsRandomButton() const { return _isLastPressIsRandomButton; }
  /// Shows the avatar at its size at once.
  void SetCharacterSize();
  /// The first of a run of these saves the avatar, so that going back undoes the run.
  void RandomizeSkins();

 private:
  void OnCreate() override;

  void OnThumbClick(AvatarMakerThumb& thumb);
  void OnDelete(AvatarMakerThumb& thumb);
  void OnColorThumbClick(const AvatarMakerColor& color, CategoryType category);

  void SetSkinTone(const AvatarMakerColor& tone);
  float GetShownScale() const;
  void ListSkins();
  void AddRandomSkin(CategoryType category, const std::vector<std::string>& skinNames);
  /// The avatar glances at what was dressed, unless it did so a moment ago.
  void SetLookAtAnimation(CategoryType category);

  // Settings
  Ref<AvatarSpineSkinsManager> _skinsManager;
  Ref<AvatarMakerColorsManager> _colorsManager;

  OrderedMap<CategoryType, std::vector<std::string>> _skinNamesByCategoryType;
  Tween _sizeTween;
  bool _canAnimate = true;
  bool _isLastPressIsRandomButton = true;
};

}  // namespace game
