#pragma once

#include "game/world/hunts/scavenger_hunt_type_handler.h"

namespace game {

class LevelItem;

/// Runs the hunts for the whole app: one handler for each type that has games. Their clocks run on this object, and
/// rest while the home screen is open.
class ScavengerHuntManager : public Component {
  ENGINE_TYPE(ScavengerHuntManager);

 public:
  static inline Ref<ScavengerHuntManager> Instance;

  bool TryGetHandler(ScavengerHuntType type, Shared<ScavengerHuntTypeHandler>& handler) const;
  /// Null for a type without games, and while there is no manager.
  static Shared<ScavengerHuntTypeHandler> FindHandler(ScavengerHuntType type);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  void OnActiveSceneChanged(Scene& scene);
  void OnBeforeDestroyLevelItem(LevelItem& levelItem);
  void OnPostSaveProgress();
  void OnResetWorldData();

  OrderedMap<ScavengerHuntType, Shared<ScavengerHuntTypeHandler>> _handlers;
};

}  // namespace game
