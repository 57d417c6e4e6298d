#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An open file of the operating system, closed with this object. Every failure throws `StorageError`.
class FileHandle {
 public:
  /// `flags` and `mode` are those of open(2).
  FileHandle(std::string path, int flags, unsigned mode = 0);
  ~FileHandle();
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  std::string ReadAll();
  void WriteAll(std::string_view bytes);
  void Sync();
  /// False when someone else has the lock. It ends with the handle, however the process ends.
  bool TryLock();

 private:
  std::string _path;
  int _descriptor;
};

/// Throws the `StorageError` for the system call that has just failed.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path);

}  // namespace engine
