#pragma once

#include <string>

#include "features/addressables/addressables_feature_view_base.h"

namespace mivo {

/// The root of the library screen's view. It goes into the "Library" scene, so that it leaves with that scene.
class LibraryView : public AddressablesFeatureViewBase {
  ENGINE_TYPE(LibraryView);

 public:
  /// Names this view in the library's analytics contexts.
  const std::string& AnalyticsContextId() const { return _analyticsContextId; }

 private:
  void OnCreate() override;

  // Settings
  std::string _analyticsContextId;
};

}  // namespace mivo
