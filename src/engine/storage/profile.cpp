/*
 * Opens an app's folder for one running copy and commits its settings on the way out. The
 * constructor makes the folders, takes the lock, and only then clears old drafts and opens the
 * settings, so a second copy gives up before touching either.
 */
#include "engine/storage/profile.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/services.h"
#include "engine/storage/file_handle.h"
#include "engine/storage/settings_database.h"

namespace engine {

Profile& Profile::Current() { return Services::Get<Profile>(); }

Folder Profile::FilesOf(const Folder& root, std::string_view package) {
  return root.Subfolder(package).Subfolder("files");
}

Profile::Profile(const std::string& root, std::string_view package)
    : _root(std::filesystem::absolute(Folder(root).GetPath()).lexically_normal()), _files(FilesOf(_root, package)) {
  // Creating the files folder also creates its parent, where the lock and the settings lie.
  const Folder home = _files.Create().GetParent();
  _lock = std::make_unique<FileHandle>(home.PathOf("lock"), O_RDWR | O_CREAT, 0666);
  if (!_lock->TryLock()) {
    throw StorageError(fmt::format("The profile {} is in use by another running copy", _root.GetPath()));
  }
  home.DeleteAbandonedWrites();
  // Declared after the lock, so it is destroyed first, while the lock is still held.
  _settings = std::make_unique<SettingsDatabase>(home.PathOf("settings.db"));
}

// What the last teardown hooks stored has no frame's end left to save it.
Profile::~Profile() { _settings->Commit(); }

}  // namespace engine
