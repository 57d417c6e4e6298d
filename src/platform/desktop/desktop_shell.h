#pragma once

#include "platform/desktop/shell.h"

namespace platform {

/// The player's desktop: its browser, its programs and its message boxes. Nothing passes through a command shell.
class DesktopShell : public Shell {
 public:
  bool OpenAddress(const std::string& address) override;
  bool StartApp(const engine::AppManifest& app, const engine::Folder& phone) override;
  /// Returns when the player has answered.
  void ShowDialog(const engine::SystemDialog& dialog) override;
  engine::StoreReview ShowStoreReview() override { return engine::StoreReview::StoreNotFound; }
};

}  // namespace platform
