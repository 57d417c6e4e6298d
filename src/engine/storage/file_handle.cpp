/*
 * Wraps a POSIX descriptor and turns failed system calls into StorageError with the reason from
 * errno. The constructor opens the file or throws, so a finished object holds an open descriptor.
 * Reading and writing loop over short transfers and interrupted calls.
 */
#include "engine/storage/file_handle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/storage/folder.h"

namespace engine {

void ThrowFileError(std::string_view action, std::string_view path) {
  // Copied first, as building the message could overwrite errno.
  const int code = errno;
  throw StorageError(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(code)));
}

// O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and with it the lock.
FileHandle::FileHandle(std::string path, int flags, unsigned mode)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, mode)) {
  if (_descriptor < 0) ThrowFileError("open", _path);
}

FileHandle::~FileHandle() { close(_descriptor); }

std::string FileHandle::ReadAll() {
  std::string bytes;
  char block[64 * 1024];
  // Zero is the end of the file and ends the loop; -1 goes on to the check of errno.
  while (const ssize_t count = read(_descriptor, block, sizeof block)) {
    if (count > 0) {
      bytes.append(block, count);
    } else if (errno != EINTR) {
      ThrowFileError("read", _path);
    }
  }
  return bytes;
}

void FileHandle::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
    if (count >= 0) {
      // If 4 of 10 bytes were taken, the next turn offers the other 6.
      bytes.remove_prefix(count);
    } else if (errno != EINTR) {
      ThrowFileError("write", _path);
    }
  }
}

void FileHandle::Sync() {
  // EINVAL is a file system that has no way to sync.
  if (fsync(_descriptor) != 0 && errno != EINVAL) ThrowFileError("sync", _path);
}

bool FileHandle::TryLock() {
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) ThrowFileError("lock", _path);
  return false;
}

}  // namespace engine
