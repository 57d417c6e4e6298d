/*
 * Destroys its own object on start, because IsAPIAvailable returns false.
 */
#include "game/world/phone/screen_recording_manager.h"

namespace game {

REGISTER_COMPONENT(ScreenRecordingManager, Component);

void ScreenRecordingManager::OnStart() {
  if (!IsAPIAvailable()) GetObject().Destroy();
}

}  // namespace game
