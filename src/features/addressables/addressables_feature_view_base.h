#pragma once

#include "features/addressables/addressables_feature_base.h"
#include "framework/mivo.h"

namespace mivo {

/// The root of a feature's screen, made from its remote template or from the one that the app ships. While it exists
/// it may keep the game quiet; when it goes, the display returns to the game's orientation.
class AddressablesFeatureViewBase : public Component {
  ENGINE_TYPE(AddressablesFeatureViewBase);

 public:
  ENGINE_NESTED_ENUM(OrientationType, None = 0, Portrait = 1, Landscape = 2);

  /// The channel whose sounds stay audible while the game is muted, such as the hub's tab clicks.
  static constexpr int UNMUTED_CHANNEL = 2147483647;

  static inline StaticEvent<AddressablesFeatureType> OnOpenAction;
  static inline StaticEvent<AddressablesFeatureType> OnCloseAction;

  void Init(Ref<AddressablesFeatureBase> manager, bool isAddressable);
  /// Once the screen stands: reports it and runs what its data binds.
  void OnCreated();

  OrientationType GetOrientationType() const { return _orientationType; }
  bool IsAddressable() const { return _isAddressable; }
  const std::string& AnalyticsID() const { return _analyticsID; }
  const Ref<AddressablesFeatureBase>& Manager() const { return _manager; }

 protected:
  void OnCreate() override;
  void OnTeardown() override;

 private:
  // Settings
  OrientationType _orientationType = OrientationType::None;
  bool _shouldMuteGameSound = false;
  bool _removeContextOnDestroy = true;
  std::string _analyticsID;
  CallList _onCreated;

  Ref<AddressablesFeatureBase> _manager;
  bool _isAddressable = false;
};

}  // namespace mivo
