#pragma once

#include <memory>
#include <string_view>

#include "engine/storage/folder.h"

namespace engine {

class FileHandle;
class SettingsDatabase;

/// All that one app keeps on disk, in the subfolder of `root` that is named after its package. While this object
/// lives, no other copy of the app can open it.
class Profile {
 public:
  /// The profile of the running app.
  static Profile& Current();
  /// Where the app `package` has its own files, whether or not it is running.
  static Folder FilesOf(const Folder& root, std::string_view package);

  /// Throws `StorageError`, with one line for the player, when the folder is unwritable or in use.
  Profile(const std::string& root, std::string_view package);
  ~Profile();

  /// The folder that holds every app's subfolder. Its path is absolute.
  const Folder& GetRoot() const { return _root; }
  /// The app's own files. The folder always exists.
  const Folder& GetFiles() const { return _files; }
  SettingsDatabase& GetSettings() { return *_settings; }

 private:
  Folder _root;
  Folder _files;
  std::unique_ptr<FileHandle> _lock;
  std::unique_ptr<SettingsDatabase> _settings;
};

}  // namespace engine
