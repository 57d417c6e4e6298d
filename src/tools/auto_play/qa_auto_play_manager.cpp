/*
 * Creates the level driver on the first frame that has a LevelManager and updates it on such
 * frames; a component that did not become the instance leaves the shared state alone.
 */
#include "tools/auto_play/qa_auto_play_manager.h"

#include "framework/app/manager.h"
#include "game/level/manager/level_manager.h"

namespace tools {

REGISTER_COMPONENT(QAAutoPlayManager, Component);

void QAAutoPlayManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  IsAutoPlayOn = true;
}

void QAAutoPlayManager::OnFrame() {
  if (Instance != this || !LevelManager::Instance) return;
  if (!_qaLevel) _qaLevel.emplace(*this);
  _qaLevel->OnUpdate();
}

void QAAutoPlayManager::OnTeardown() {
  if (Instance != this) return;
  Instance = nullptr;
  IsAutoPlayOn = false;
}

}  // namespace tools
