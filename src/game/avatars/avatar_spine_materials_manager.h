#pragma once

#include "game/avatars/avatar_spine_default_colors.h"

namespace engine {
class Material;
class SkeletonRenderer;
class Skin;
}  // namespace engine

namespace game {

/// Composes the skeleton on its object out of skins, and colours and masks them through materials of its own.
class AvatarSpineMaterialsManager : public Component {
  ENGINE_TYPE(AvatarSpineMaterialsManager);

 public:
  /// Whether the player may colour the skin.
  static bool IsColorable(std::string_view skinName);

  SkeletonRenderer& GetSkeletonAnimation() const;
  /// Null when the rig has none of that name.
  Shared<const Skin> TryGetSkin(std::string_view skinName) const;

  /// For a skin outside the categories, such as a held item's. Clothes go through `AvatarSpineSkinsManager`.
  void AddSkinImplement(const Skin& skin, bool isGradient = false,
                        VrelSpriteColorType colorType = VrelSpriteColorType::Multiply);
  void RemoveSkinImplement(const Skin& skin, bool refreshSkeletonAnimation = true);
  void RefreshSkeletonAnimation();

  /// The colours last given to a colourable skin of this category or of a sister, worn or not.
  std::optional<SkinColors> TryGetCategoryTypeColor(CategoryType category) const;

  /// Shows the avatar only inside or only outside the level's sprite masks. Holds for skins put on later too.
  void SetMaskedInLevel(bool value, bool isVisibleInsideMask);
  /// Shows what it wears now only inside the phone's contact slot that is its parent.
  void SetMaskedInPhone(int stencilRefBuffer);
  /// What that slot has to write to the stencil.
  int GetPhoneStencil(int stencilRefBuffer) const;

 protected:
  void ColorSkinInternal(CategoryType category, const Skin& skin, SkinColors colors);
  /// What the skin's materials hold.
  SkinColors GetSkinColorInternal(CategoryType category, const Skin& skin) const;

  void OnTeardown() override;

 private:
  /// The composite skin, which the skeleton wears from the first call.
  Skin& EnsureSpine();
  std::vector<Shared<Material>> GetCustomMaterialsOf(const Skin& skin) const;
  void ApplyLevelMask(Material& material) const;

  Shared<Skin> _skin;
  OrderedMap<CategoryType, SkinColors> _skinColorsByCategoryType;
  bool _isMaskedInLevel = false;
  bool _isVisibleInsideMaskInLevel = false;
};

}  // namespace game
