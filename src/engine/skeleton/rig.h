#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skin.h"

namespace engine {

/// A bone as it lies at rest, in world units.
struct RigBone {
  std::string name;
  /// A parent comes before its children. -1 for none.
  int parent = -1;
  /// The joint, from the figure's origin.
  Vector2 position;
  /// The way it points, in degrees.
  float angle = 0;
};

/// A place for one picture at a time.
struct RigSlot {
  std::string name;
  int bone = 0;
  /// Where the pivots of its pictures go, from the figure's origin.
  Vector2 position;
  /// The attachment shown at rest; empty for none.
  std::string shown;
  Color color = Color::White();
};

/// A figure's bones, slots, skins and animations, shared by all its skeletons. See docs/engine/skeleton.md.
class Rig {
 public:
  using SpriteCheck = std::function<bool(const std::string& sprite)>;

  /// Reads the folder rigs/NAME, or the one file rigs/NAME.json.
  static Shared<Rig> LoadAsset(std::string_view name);
  static std::vector<std::string> ListAssets(std::string_view folder);
  /// The same as loading, but a sprite that does not pass the check is a `DataError` too.
  static Shared<Rig> Validate(std::string_view name, const SpriteCheck& hasSprite);

  const std::string& GetName() const { return _name; }
  float GetDefaultMix() const { return _defaultMix; }
  const std::vector<RigBone>& GetBones() const { return _bones; }
  /// Back to front.
  const std::vector<RigSlot>& GetSlots() const { return _slots; }
  /// These two are by name, in the order written.
  const OrderedMap<std::string, Shared<const Skin>>& GetSkins() const { return _skins; }
  const OrderedMap<std::string, Shared<const Animation>>& GetAnimations() const { return _animations; }

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  Shared<const Skin> FindSkin(std::string_view name) const { return _skins.GetOr(std::string(name)); }
  Shared<const Animation> FindAnimation(std::string_view name) const { return _animations.GetOr(std::string(name)); }
  /// What every skeleton falls back on; empty if the rig has no skin "default".
  const Skin& GetDefaultSkin() const { return *_defaultSkin; }
  /// Its children, theirs and so on, without the bone itself.
  std::vector<int> GetBonesBelow(int bone) const;

  /// The other side's counterpart of a bone or slot, as `_L` is of `_R`; itself if it has none.
  int FindOppositeBone(int bone) const;
  int FindOppositeSlot(int slot) const;
  /// The same course on the figure's other side: on the opposite bone or slot, with moves across and turns reversed.
  Shared<const Timeline> MakeMirroredTimeline(const Timeline& timeline) const;
  /// The skin worn on the figure's other side: each attachment in the opposite slot, its picture mirrored.
  Shared<const Skin> MakeMirroredSkin(const Skin& skin) const;

 private:
  friend class RigReader;

  std::string _name;
  float _defaultMix = 0.15f;
  std::vector<RigBone> _bones;
  std::vector<RigSlot> _slots;
  OrderedMap<std::string, Shared<const Skin>> _skins;
  OrderedMap<std::string, Shared<const Animation>> _animations;
  Shared<const Skin> _defaultSkin = MakeShared<const Skin>("default");
};

}  // namespace engine
