#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"

namespace platform {

/// The folder that stands for a phone on the desktop, with one subfolder for each installed app.
class PhoneFolder {
 public:
  explicit PhoneFolder(engine::Folder root) : _root(std::move(root)) {}

  const engine::Folder& GetRoot() const { return _root; }
  /// Throws `StorageError` for a text that is no package name.
  engine::Folder HomeOf(std::string_view package) const;
  engine::Folder SharedFilesOf(std::string_view package) const;

  /// Adds the app or updates its manifest; its data stays.
  void Install(const engine::AppManifest& app) const;
  std::optional<engine::AppManifest> FindApp(std::string_view package) const;
  std::vector<engine::AppManifest> ListApps() const;

  /// A link waits in its app's folder until that app starts or resumes.
  void LeaveLink(std::string_view package, std::string_view link) const;
  std::string TakeLink(std::string_view package) const;

  /// Made on first use.
  std::string GetDeviceId() const;

 private:
  engine::Folder _root;
};

}  // namespace platform
