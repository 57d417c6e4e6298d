#pragma once

#include "engine/skeleton/animation.h"
#include "engine/skeleton/format/pose_reader.h"
#include "engine/skeleton/motion.h"

namespace engine {

/// Reads the "animations" of a rig, turning whole poses, waves and borrowed animations into one timeline a channel.
class AnimationReader {
 public:
  AnimationReader(const Rig& rig, PoseReader& poses, const std::vector<Definition>& definitions);

  std::vector<Shared<const Animation>> ReadAll() { return _animations.ReadAll(); }

 private:
  /// An animation being put together. Of a channel's motions, later ones decide what a slot shows.
  struct Draft {
    float length = 0;
    std::map<PoseChannel, std::vector<Motion>> motions;
    std::vector<AnimationEvent> events;
  };
  struct Borrowed {
    Shared<const Animation> animation;
    bool isMirrored = false;
    bool isReversed = false;
  };
  struct PoseKey {
    float time = 0;
    PoseValues values;
    std::optional<Ease> ease;
  };

  Shared<const Animation> ReadAnimation(const Definition& definition);
  Draft ReadDraft(const DataReader& data);
  Draft ReadVariant(const Definition& definition);
  float ReadLength(const DataReader& data);
  Borrowed ReadBorrowed(const DataReader& reference);
  void AddCompanion(const DataReader& data, Draft& draft);
  void AddBorrowed(const Borrowed& borrowed, TimeWindow window, int times, Draft& draft) const;
  std::vector<PoseKey> ReadKeys(const DataReader& data, float length);
  static void AddKeys(const std::vector<PoseKey>& keys, Draft& draft);
  void AddWave(const std::string& name, const DataReader& data, Draft& draft) const;

  const Rig& _rig;
  PoseReader& _poses;
  Definitions<Shared<const Animation>> _animations;
};

}  // namespace engine
