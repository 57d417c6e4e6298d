#pragma once

#include "framework/mivo.h"

namespace mivo {

class AFCRDHandlerBase;
struct AFCRDHandlersData;

/// On the root of a feature's screen: gives each remote-data handler, as it is made, the settings that the feature's
/// remote data holds under its id. Without an entry for it, a handler keeps those of its template. The screen's own
/// handlers are made before the screen is given its data, so they wait for `SetData`.
class AFCRDHandlersManager : public Component {
  ENGINE_TYPE(AFCRDHandlersManager);

 public:
  /// Also gives their settings to the handlers of its screen that were made before.
  void SetData(Shared<AFCRDHandlersData> data);
  const Shared<AFCRDHandlersData>& GetData() const { return _data; }

 private:
  void OnCreate() override;
  void OnRDHandlerCreated(AFCRDHandlerBase& handler);
  void Apply(AFCRDHandlerBase& handler) const;

  Shared<AFCRDHandlersData> _data;
  std::vector<Ref<AFCRDHandlerBase>> _waitingHandlers;
};

}  // namespace mivo
