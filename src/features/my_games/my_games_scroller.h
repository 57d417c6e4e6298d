#pragma once

#include "framework/mivo.h"

namespace mivo {

class ListPositionCtrl;

/// Starts the carousel of my games once its boxes stand.
class MyGamesScroller : public Component {
  ENGINE_TYPE(MyGamesScroller);

 private:
  void OnStart() override;
  Routine InitWhenReady();

  // Settings
  Ref<ListPositionCtrl> _listPositionCtrl;
};

}  // namespace mivo
