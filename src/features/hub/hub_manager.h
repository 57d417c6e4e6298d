#pragma once

#include "features/addressables/addressables_feature_base.h"

namespace mivo {

/// The hub's feature: it opens the bar of tabs over the game's home scene and over a snapshot scene, and lets it go
/// when another scene replaces them.
class HubManager : public AddressablesFeatureBase {
  ENGINE_TYPE(HubManager);

 public:
  static inline Ref<HubManager> Instance;
  /// Its click sounds stay audible while a feature screen mutes the game.
  static constexpr int SOUND_CHANNEL = 2147483647;

  /// The first of the app's scenes of the kind `Home`; "Home" when it names none.
  const std::string& GameHomeSceneName() const { return _gameHomeSceneName; }

  std::string GetFeatureCloudResponseKey() const override { return "ActionBar"; }
  std::string GetFeatureKey() const override { return "AF_ActionBar"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::ActionBar; }
  std::string GetFallbackResourcesPath() const override;
  bool AllowNonGameScreenOrientation() const override { return false; }

 protected:
  void OnCreate() override;
  void OnTeardown() override;

 private:
  void OnSceneLoaded(Scene& scene, LoadMode mode);

  std::string _gameHomeSceneName;
};

}  // namespace mivo
