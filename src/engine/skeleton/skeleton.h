#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

class DrawList;
class SceneObject;
class Texture;

/// A figure that plays animations: what `SkeletonRenderer` in the world and `SkeletonGraphic` on a canvas have in
/// common. All of it works before the component is created and while it is inactive; only time stands still then.
class Skeleton {
 public:
  using MaterialMap = OrderedMap<Shared<Material>, Shared<Material>>;

  /// For the events of whatever plays, except what is fading out.
  Event<const Shared<TrackEntry>&, const AnimationEvent&> OnEvent;

  explicit Skeleton(Shared<Rig> rig = nullptr) : _rig(std::move(rig)) {}
  virtual ~Skeleton();

  const Shared<Rig>& GetRig() const { return _rig; }
  /// Starts afresh with another rig, at rest and in its default skin.
  void SetRig(Shared<Rig> rig);
  const std::string& GetInitialSkin() const { return _initialSkin; }
  const std::string& GetInitialAnimation() const { return _initialAnimation; }

  Shared<const Animation> FindAnimation(std::string_view name) const;
  /// Replaces what plays and what is queued on the track. A name that the rig lacks is logged once, changes nothing
  /// and gives a detached entry.
  Shared<TrackEntry> SetAnimation(int track, std::string_view name, bool loop = false);
  Shared<TrackEntry> SetAnimation(int track, Shared<const Animation> animation, bool loop = false);
  /// Plays `delay` seconds after the end of what comes before it on the track, or the end of that one's loop.
  Shared<TrackEntry> QueueAnimation(int track, std::string_view name, bool loop = false, float delay = 0);
  Shared<TrackEntry> QueueAnimation(int track, Shared<const Animation> animation, bool loop = false, float delay = 0);
  /// Fades the track out.
  Shared<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  /// Ends everything on every track, at once.
  void ClearTracks();
  /// Null when nothing was set on the track.
  Shared<TrackEntry> GetCurrent(int track) const;
  /// Whether this is the track's current animation, also when it has finished and holds its last pose.
  bool IsPlaying(int track, std::string_view name) const;

  /// Lets time pass and poses the figure, as every frame does.
  void Step(float seconds);
  /// Poses the figure now, so that bones, pictures and bounds show a change of skin or animation before the next frame.
  void Refresh();

  Shared<const Skin> FindSkin(std::string_view name) const;
  const Shared<const Skin>& GetSkin() const;
  /// Wears this very object, so a skin that is composed at run time can go on being changed. Null is none.
  void SetSkin(Shared<const Skin> skin);
  /// A name that the rig lacks is logged once, and changes nothing.
  void SetSkin(std::string_view name);
  /// In the skin that is worn, or else in the default one.
  Shared<const Attachment> FindAttachment(int slot, std::string_view name) const;
  /// Multiplies whatever colour the rig and its animations give the slot.
  void SetSlotColor(std::string_view slot, Color color);

  /// The materials of everything it can show in its present skin, before any override.
  std::vector<Shared<Material>> GetSourceMaterials() const;
  /// What this one skeleton draws with, in place of an attachment's material.
  MaterialMap& GetMaterialOverrides() {
    ++_overridesVersion;
    return _materialOverrides;
  }
  const MaterialMap& GetMaterialOverrides() const { return _materialOverrides; }
  /// Overrides the materials that have the one texture with copies that have the other.
  void OverrideTexture(const Shared<Texture>& original, const Shared<Texture>& replacement);

  /// Null when there is none. It stays up to date for as long as the skeleton keeps its rig.
  Shared<const Bone> FindBone(std::string_view name) const;
  /// The pictures as last posed, back to front.
  std::vector<PosedSprite> ListPosedSprites() const;
  /// Around those pictures, in the space of its own object; with a filter, around those that pass it.
  Bounds GetPoseBounds(const std::function<bool(const Attachment&)>& filter = {}) const;
  /// Another number each time the figure is posed, never the same for two poses, so that what is measured of a pose
  /// can be kept until the next.
  uint64_t GetPoseVersion() const;

 protected:
  const Figure& GetFigure() const;
  void DrawPicture(DrawList& list, const PosedSprite& posed, const Matrix& toWorld, Color tint) const;
  /// For a skeleton that is a component: it is stepped on every frame in which its object is active.
  void JoinFrameLoop(SceneObject& object);
  /// Throws `DataError` when the settings name what the rig lacks.
  void CheckSettings() const;
  std::string DescribeMissing(std::string_view kind, std::string_view name) const;

  // Settings
  Shared<Rig> _rig;
  std::string _initialSkin;
  std::string _initialAnimation;
  bool _loop = true;

 private:
  struct State;

  /// Built on first use, as other components may come to it before it is created. Returned by value,
  /// so that it outlives a call in which a handler changes the rig.
  Shared<State> GetState() const;
  Shared<TrackEntry> MakeEntry(int track, Shared<const Animation> animation, bool loop) const;

  /// What a slot's picture was last drawn with, and under which version of the overrides.
  struct DrawnMaterial {
    const Material* source = nullptr;
    const Material* drawn = nullptr;
    uint64_t overridesVersion = 0;
  };

  mutable Shared<State> _state;
  MaterialMap _materialOverrides;
  /// Changes whenever the overrides may have: a figure draws many pictures a frame, and a search in the overrides
  /// for each would cost more than all the rest of drawing it.
  uint64_t _overridesVersion = 1;
  mutable std::vector<DrawnMaterial> _drawnMaterials;
};

}  // namespace engine
