#pragma once

#include <string>
#include <vector>

#include "engine/device/device.h"

namespace platform {

/// What a device shows or starts outside the app's own window.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual bool OpenAddress(const std::string& address) = 0;
  virtual bool StartApp(const engine::AppManifest& app, const engine::Folder& phone) = 0;
  virtual void ShowDialog(const engine::SystemDialog& dialog) = 0;
  virtual engine::StoreReview ShowStoreReview() = 0;
};

/// Shows and starts nothing, and keeps what was asked of it. For runs without a window, and for tests.
class RecordingShell : public Shell {
 public:
  bool OpenAddress(const std::string& address) override {
    addresses.push_back(address);
    return true;
  }
  bool StartApp(const engine::AppManifest& app, const engine::Folder&) override {
    startedPackages.push_back(app.package);
    return true;
  }
  void ShowDialog(const engine::SystemDialog& dialog) override { dialogs.push_back(dialog); }
  engine::StoreReview ShowStoreReview() override { return storeReview; }

  std::vector<std::string> addresses;
  std::vector<std::string> startedPackages;
  std::vector<engine::SystemDialog> dialogs;
  engine::StoreReview storeReview = engine::StoreReview::StoreNotFound;
};

}  // namespace platform
