#pragma once

#include "game/game.h"

namespace engine {
class Sprite;
}

namespace game {

ENGINE_ENUM(LevelHintBubbleType, None, Crafting);

/// One of two things that a hint bubble can suggest putting together.
class ILevelHintBubbleTarget {
 public:
  virtual ~ILevelHintBubbleTarget() = default;

  virtual bool IsMatching(const ILevelHintBubbleTarget& other) const = 0;
  virtual Shared<Sprite> GetSprite() const = 0;
  virtual LevelHintBubbleType GetHintBubbleType() const = 0;
  virtual int GetMatchID() const = 0;
};

/// A target that is one of several kinds under its match id.
class ILevelHintBubbleSubTarget {
 public:
  virtual ~ILevelHintBubbleSubTarget() = default;

  virtual int GetSubMatchID() const = 0;
};

/// The one of a pair that brings up the hint.
class ILevelHintBubbleLeadingTarget {
 public:
  virtual ~ILevelHintBubbleLeadingTarget() = default;
};

/// The hint targets that are in the level.
namespace LevelHintBubbleTargets {

void AddItem(ILevelHintBubbleTarget& target);
bool RemoveItem(ILevelHintBubbleTarget& target);
std::vector<Ref<ILevelHintBubbleTarget>> GetItems(LevelHintBubbleType type, int matchId);

}  // namespace LevelHintBubbleTargets

/// What a target shows unless it is given a picture. Null without a sprite renderer.
Shared<Sprite> FindFirstSprite(const SceneObject& object);

}  // namespace game
