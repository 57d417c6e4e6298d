#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file operation failed. The text names the path and the reason.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Who may read a file or a folder.
enum class FileAccess { Default, OwnerOnly };

/// A folder on disk, and the only way to the files in it.
///
/// A name may hold subfolders and may begin with "/", but it cannot leave the folder: one with a ".." step is refused.
/// Every failure throws `StorageError`. A `Folder` is a plain value and can be used from any thread.
class Folder {
 public:
  explicit Folder(std::string path);

  const std::string& GetPath() const { return _path; }
  std::string PathOf(std::string_view name) const;
  Folder Subfolder(std::string_view name) const { return Folder(PathOf(name)); }
  Folder GetParent() const;

  bool Exists() const;
  /// Makes this folder and any missing parents.
  const Folder& Create(FileAccess access = FileAccess::Default) const;
  /// Removes this folder with all that it holds.
  void DeleteAll() const;

  bool HasFile(std::string_view name) const;
  std::string Read(std::string_view name) const;
  /// Replaces the file in one durable step: whatever happens, a reader finds the old bytes or the new ones.
  /// The file's folder must exist.
  void Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default) const;
  /// False when there was no such file.
  bool Delete(std::string_view name) const;

  /// The names directly inside, sorted. A missing folder has none.
  std::vector<std::string> ListFiles() const;
  std::vector<std::string> ListSubfolders() const;

  /// Clears away, at any depth, what writes that were killed long ago left behind.
  void DeleteAbandonedWrites() const;

 private:
  std::string _path;
};

/// Whether writes wait until the disk has them. On by default; tests turn it off to run fast.
namespace DiskSync {
bool IsEnabled();
void SetEnabled(bool enabled);
}  // namespace DiskSync

}  // namespace engine
