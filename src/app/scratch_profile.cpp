/*
 * Sets up a profile folder and leaves a marker file in it, by which a later run can recognise the
 * folder even when it is full of saves. Only a folder made here under a temporary name is removed
 * again.
 */
#include "app/scratch_profile.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fmt/core.h>

namespace app {

namespace {

/// Tells a later run that this folder's saves may be lost.
constexpr std::string_view kMarkerName = ".scratch-profile";

std::filesystem::path MakeTemporaryFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "tavro-scratch-XXXXXX").string();
  // Replaces the X's in place, so it needs a writable string, which then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error(fmt::format("cannot make a scratch profile in {}", name));
  return name;
}

}  // namespace

bool ScratchProfile::IsScratch(const std::filesystem::path& folder) {
  std::error_code error;
  // A false answer can also mean that the look-up failed; only a folder known to be missing counts
  // as scratch.
  if (!std::filesystem::exists(folder, error)) return !error;
  return std::filesystem::is_directory(folder, error) &&
         (std::filesystem::is_empty(folder, error) || std::filesystem::exists(folder / kMarkerName, error));
}

ScratchProfile::ScratchProfile(const std::filesystem::path& folder) {
  if (folder.empty()) {
    _folder = MakeTemporaryFolder();
    _isOwned = true;
  } else {
    _folder = folder;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
      throw std::runtime_error(fmt::format("cannot make the profile {}: {}", _folder.string(), error.message()));
  }
  if (!std::ofstream(_folder / kMarkerName)) {
    throw std::runtime_error(fmt::format("cannot mark {} as a scratch profile", _folder.string()));
  }
}

ScratchProfile::~ScratchProfile() {
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  if (_isOwned) std::filesystem::remove_all(_folder, ignored);
}

}  // namespace app
