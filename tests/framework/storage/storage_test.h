#pragma once

#include "engine/render/texture.h"
#include "engine/storage/profile.h"
#include "framework/storage/file_manager.h"
#include "support/game_test.h"

namespace mivo {

/// The running game, with what the storage tests share.
class StorageTest : public GameTest {
 protected:
  static FileManager& Files() { return *FileManager::instance; }
  /// The private files, behind the manager's back.
  static const Folder& Disk() { return Profile::Current().GetFiles(); }
  /// Pictures are told apart by their width.
  static std::string Png(int width) { return Texture(Vector2Int(width, 1), Color(1, 0, 0)).EncodePng(); }

  void RelaunchOn(Platform platform) {
    _facts.platform = platform;
    Relaunch();
  }
  void LeaveAndComeBack() {
    Pause();
    Resume();
  }
};

}  // namespace mivo
