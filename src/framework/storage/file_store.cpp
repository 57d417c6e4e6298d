/*
 * Each method hands its work to Try, which logs what the work throws under the operation's name
 * and gives false. Results come back through captured locals, so after a failure they still hold
 * their empty start value. Write and Delete go through SetPrivatePathIfNeeded, while reads use the
 * folder as given.
 */
#include "framework/storage/file_store.h"

#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

/// iOS reports its folders by a link, and wants changes made under their real path.
Folder SetPrivatePathIfNeeded(const Folder& folder) {
  if (!Utils::IsIOS() || Utils::IsEditor()) return folder;
  const Folder real = Folder("/private").Subfolder(folder.GetPath());
  // Without a folder at the real path, the one that was given is kept.
  return real.Exists() ? real : folder;
}

}  // namespace

std::string FileStore::DescribePath(std::string_view name) const {
  return fmt::format("{}/{}", _folder ? _folder->GetPath() : "", name);
}

bool FileStore::Has(std::string_view name) const {
  bool exists = false;
  Try(name, [&] { exists = _folder->HasFile(name); });
  return exists;
}

std::optional<std::string> FileStore::Find(std::string_view name) const {
  return Has(name) ? std::optional(_folder->PathOf(name)) : std::nullopt;
}

std::optional<std::string> FileStore::Read(std::string_view name) const {
  std::optional<std::string> bytes;
  Try(name, [&] { bytes = _folder->Read(name); });
  return bytes;
}

bool FileStore::Write(std::string_view name, std::string_view bytes) const {
  return Try(name, [&] { SetPrivatePathIfNeeded(*_folder).Write(name, bytes); });
}

bool FileStore::Delete(std::string_view name, bool logErrorIfNotExist) const {
  bool existed = false;
  // False has two causes: failed work, which Try logs, and a missing file, which is logged below
  // on request.
  if (!Try(name, [&] { existed = SetPrivatePathIfNeeded(*_folder).Delete(name); })) return false;
  if (!existed && logErrorIfNotExist) {
    Utils::SystemLogError(fmt::format("{}: fileName {} doesn't exists!", _operation, name));
  }
  return existed;
}

bool FileStore::Try(std::string_view name, const std::function<void()>& work) const {
  // This test must come first, since the work dereferences _folder unchecked.
  return _folder &&
         Utils::CallLoggingFailure(fmt::format("{}: Failed! path[{}]", _operation, DescribePath(name)), work);
}

}  // namespace mivo
