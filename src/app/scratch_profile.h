#pragma once

#include <filesystem>

namespace app {

/// A profile whose saves may be lost, for what wipes them. One that it made itself is removed when it goes.
class ScratchProfile {
 public:
  /// Whether the folder is missing, is empty, or was a scratch profile before.
  static bool IsScratch(const std::filesystem::path& folder);

  /// A new temporary folder for an empty path; otherwise that folder, which is marked as a scratch one. Throws, with
  /// one line for the player, when it cannot be made.
  explicit ScratchProfile(const std::filesystem::path& folder);
  ~ScratchProfile();
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;

  const std::filesystem::path& GetPath() const { return _folder; }

 private:
  std::filesystem::path _folder;
  bool _isOwned = false;
};

}  // namespace app
