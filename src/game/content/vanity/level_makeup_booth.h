#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AvatarMakerColorsList;
class AvatarSpineSkinsManager;
class LevelCharacter;
class LevelCharacterRestAreaBase;
class LevelSitArea;
enum class CategoryType : int;

/// A booth with a seat and a curtain. Whoever sits down in it during play is hidden by the curtain for a moment and
/// comes out with new lips, cheeks, complexion and brows, in a puff of smoke.
class LevelMakeupBooth : public Component {
  ENGINE_TYPE(LevelMakeupBooth);

 public:
  LevelMakeupBooth();

  /// The length of the clip, or 0 for none.
  float PlaySound(bool open) const;
  void RandomizeSkins(LevelCharacter& character);

 private:
  void OnCreate() override;
  void OnCharacterEndDrop(LevelCharacterRestAreaBase& area, LevelCharacter& character);
  void PlayCurtain(std::string_view animation, std::string_view idle);

  // Settings
  Ref<LevelSitArea> _sitArea;
  /// Shown while the curtain is closed.
  Ref<SceneObject> _clickBlocker;
  Ref<SpriteRenderer> _smokeShapeRenderer;
  Ref<SkeletonRenderer> _skeletonAnimation;
  std::string _openSoundName;
  /// Its length is how long the curtain stays shut.
  std::string _closeSoundName;
  Shared<AvatarMakerColorsList> _skinColors;
  /// By parent category.
  OrderedMap<CategoryType, Shared<AvatarMakerColorsList>> _colorsByCategoryType;

  /// In the order of the makeover.
  OrderedMap<CategoryType, std::vector<std::string>> _valuesByCategoryType;
};

}  // namespace game
