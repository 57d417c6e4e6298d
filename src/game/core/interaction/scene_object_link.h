#pragma once

#include "game/game.h"

namespace game {

/// Hears what is sent to the `SceneObjectLink` on its object.
class ISceneObjectLinkListener {
 public:
  virtual ~ISceneObjectLinkListener() = default;
  virtual void PerformLinkAction(int parameter) = 0;
};

/// Joins objects by a number, as a switch and its lamps.
class SceneObjectLink : public Component {
  ENGINE_TYPE(SceneObjectLink);

 public:
  /// The enabled links by id, in the order in which they were enabled.
  static inline PerRun<std::map<int, std::vector<Ref<SceneObjectLink>>>> All;

  /// Tells the first listener on each linked object.
  static void PerformLinkAction(int linkId, int parameter);
  /// The same for this link's id, so its own object hears it too.
  void PerformLinkAction(int parameter) const { PerformLinkAction(_linkId, parameter); }

  int GetLinkId() const { return _linkId; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  // Settings
  int _linkId = 0;
};

}  // namespace game
