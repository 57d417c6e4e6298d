#pragma once

namespace game {

/// Marks characters and animals, which ovens, bins and the like refuse.
class ILevelLivingBeing {
 public:
  virtual ~ILevelLivingBeing() = default;
};

}  // namespace game
