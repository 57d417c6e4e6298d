/*
 * Maps names to paths below one folder and does the file work there. Names go through PathOf,
 * which refuses steps that lead upwards. A write fills a draft beside its target, syncs it,
 * renames it over the target and syncs the folder, in that order. Drafts share a prefix, by which
 * listings skip them and the cleanup finds them.
 */
#include "engine/storage/folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "engine/storage/file_handle.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".writing-";
// A younger draft may belong to another app that is writing a shared file right now.
constexpr std::chrono::hours kAbandonedAfter(1);

std::atomic<bool> syncEnabled = true;

// The process id keeps running apps apart and the atomic counter keeps threads apart. Starting at
// the clock makes it unlikely that a reused process id meets the name of an old draft.
std::string NewDraftName() {
  static std::atomic<uint64_t> next = std::chrono::system_clock::now().time_since_epoch().count();
  return fmt::format("{}{}-{:x}", kDraftPrefix, getpid(), next++);
}

std::string ParentOf(const std::string& path) { return fs::path(path).parent_path(); }

// New, renamed and deleted entries are recorded in the folder, so it needs a sync of its own. The
// parent of a bare relative name such as "saves" is the empty path, which stands for the current
// folder.
void SyncFolder(const std::string& path) {
  if (DiskSync::IsEnabled()) FileHandle(path.empty() ? "." : path, O_RDONLY | O_DIRECTORY).Sync();
}

void CreateFolder(const std::string& path) {
  std::error_code ignored;
  if (path.empty() || fs::is_directory(path, ignored)) return;
  // Parents come first: for "a/b/c" with only "a" present, this makes "a/b" and then "a/b/c".
  CreateFolder(ParentOf(path));
  // Another thread or process may have made the folder since the check above, which is as good as
  // making it here.
  if (mkdir(path.c_str(), 0777) != 0 && !fs::is_directory(path, ignored)) ThrowFileError("create", path);
  SyncFolder(ParentOf(path));
}

std::vector<std::string> NamesIn(const std::string& path, fs::file_type type) {
  std::vector<std::string> names;
  std::error_code error, ignored;
  for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename();
    // The status follows links, so a link to a regular file is listed as a file.
    if (entry->status(ignored).type() == type && !name.starts_with(kDraftPrefix)) names.push_back(std::move(name));
  }
  if (error && error != std::errc::no_such_file_or_directory) {
    throw StorageError(fmt::format("Cannot list {}: {}", path, error.message()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool DiskSync::IsEnabled() { return syncEnabled; }

void DiskSync::SetEnabled(bool enabled) { syncEnabled = enabled; }

Folder::Folder(std::string path) : _path(std::move(path)) {
  if (_path.empty()) throw StorageError("A folder needs a path");
  while (_path.size() > 1 && _path.back() == '/') _path.pop_back();
}

std::string Folder::PathOf(std::string_view name) const {
  std::string path = _path;
  for (std::string_view rest = name; !rest.empty();) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // The step goes together with its slash, and the last step has none, hence the min. "a//./b"
    // yields "a", "", "." and "b", of which "a" and "b" are kept.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    // A NUL would cut the path short in the system calls, which would then reach another file than
    // the one named.
    if (step == ".." || step.find('\0') != std::string_view::npos) {
      throw StorageError(fmt::format("The name \"{}\" is not allowed in {}", name, _path));
    }
    if (!step.empty() && step != ".") path.append("/").append(step);
  }
  // Names such as "", "/" and "." add no step and would mean the folder itself.
  if (path == _path) throw StorageError(fmt::format("The name \"{}\" names nothing in {}", name, _path));
  return path;
}

Folder Folder::GetParent() const { return Folder(ParentOf(_path)); }

bool Folder::Exists() const {
  std::error_code ignored;
  return fs::is_directory(_path, ignored);
}

const Folder& Folder::Create(FileAccess access) const {
  CreateFolder(_path);
  // A chmod after the fact also narrows a folder that already existed.
  if (access == FileAccess::OwnerOnly && chmod(_path.c_str(), 0700) != 0) ThrowFileError("protect", _path);
  return *this;
}

void Folder::DeleteAll() const {
  std::error_code error;
  fs::remove_all(_path, error);
  if (error) throw StorageError(fmt::format("Cannot delete {}: {}", _path, error.message()));
}

bool Folder::HasFile(std::string_view name) const {
  std::error_code ignored;
  return fs::is_regular_file(PathOf(name), ignored);
}

std::string Folder::Read(std::string_view name) const { return FileHandle(PathOf(name), O_RDONLY).ReadAll(); }

void Folder::Write(std::string_view name, std::string_view bytes, FileAccess access) const {
  const std::string path = PathOf(name);
  const std::string folder = ParentOf(path);
  const std::string draftPath = folder + "/" + NewDraftName();
  // O_EXCL refuses a draft that already exists. The mode applies from creation, so private bytes
  // are not open to others even for a moment, and the rename carries it over to the final file.
  FileHandle draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
  try {
    draft.WriteAll(bytes);
    // Before the rename, or a power cut could leave the final name on a file whose bytes never
    // reached the disk.
    if (DiskSync::IsEnabled()) draft.Sync();
    if (rename(draftPath.c_str(), path.c_str()) != 0) ThrowFileError("replace", path);
  } catch (const StorageError&) {
    unlink(draftPath.c_str());
    throw;
  }
  // Outside the try, as the draft has become the file by now and there is nothing left to unlink.
  SyncFolder(folder);
}

bool Folder::Delete(std::string_view name) const {
  const std::string path = PathOf(name);
  if (unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return false;
    ThrowFileError("delete", path);
  }
  SyncFolder(ParentOf(path));
  return true;
}

std::vector<std::string> Folder::ListFiles() const { return NamesIn(_path, fs::file_type::regular); }

std::vector<std::string> Folder::ListSubfolders() const { return NamesIn(_path, fs::file_type::directory); }

void Folder::DeleteAbandonedWrites() const {
  const auto limit = fs::file_time_type::clock::now() - kAbandonedAfter;
  std::error_code error, ignored;
  // Errors end the walk quietly or are ignored, so leftovers that cannot be cleared do not stop
  // the caller.
  for (fs::recursive_directory_iterator entry(_path, error), end; !error && entry != end; entry.increment(error)) {
    const bool isDraft = entry->path().filename().string().starts_with(kDraftPrefix);
    if (isDraft && entry->last_write_time(ignored) < limit) fs::remove(entry->path(), ignored);
  }
}

}  // namespace engine
