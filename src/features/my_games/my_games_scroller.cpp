#include "features/my_games/my_games_scroller.h"

#include "features/carousel/list_position_ctrl.h"

namespace mivo {

REGISTER_COMPONENT(MyGamesScroller, Component, _listPositionCtrl);

void MyGamesScroller::OnStart() { StartRoutine(InitWhenReady()); }

Routine MyGamesScroller::InitWhenReady() {
  // The screen's controller makes the boxes in its own start, which may come after this one.
  co_await NextFrame();
  if (_listPositionCtrl) _listPositionCtrl->Init();
}

}  // namespace mivo
