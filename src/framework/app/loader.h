#pragma once

#include "engine/device/device_facts.h"
#include "framework/mivo.h"

namespace mivo {

class AddressablesFeaturesMap;

/// Starts the app: makes the managers and the game's keep-alive objects, counts the launch and goes on to the splash.
/// When its scene is loaded on top of another, it stops before the count.
class Loader : public Component {
  ENGINE_TYPE(Loader);

 public:
  static constexpr std::string_view kSceneName = "Start";

  /// Answering true keeps the splash from being loaded.
  static inline StaticHook<bool()> OverrideLoadCompanySplash;

  /// For a scene that was opened directly: runs the start-up on top of it, and unloads that again.
  static Routine RunOnTop();

 private:
  /// The template of a manager, whose object has the template's name.
  struct Entry {
    Ref<SceneObject> manager;
    /// The one platform that needs it.
    std::optional<Platform> only;

    ENGINE_RECORD(Entry, manager, only);
  };

  void OnCreate() override;
  void OnStart() override { StartRoutine(Launch()); }
  Routine Launch();

  // Settings
  /// Each may use those before it from its `OnCreate` on.
  std::vector<Entry> _managers;
  /// Made after the managers, in its order.
  Shared<AddressablesFeaturesMap> _featuresMap;

  bool _hasLaunched = false;
};

}  // namespace mivo
