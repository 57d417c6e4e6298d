#pragma once

#include "engine/storage/folder.h"
#include "framework/mivo.h"

namespace mivo {

/// The file that holds the texture of that name.
inline std::string TextureFileOf(std::string_view textureName) { return fmt::format("{}.png", textureName); }

/// A folder as one operation uses it. Nothing throws: a failure is logged under the operation's name, and gives false
/// or none. So does a name that would leave the folder.
class FileStore {
 public:
  /// Without a folder, everything fails quietly: whoever found none has said why.
  FileStore(std::optional<Folder> folder, std::string_view operation)
      : _folder(std::move(folder)), _operation(operation) {}

  /// For messages.
  std::string DescribePath(std::string_view name) const;
  /// The key of the background work that writes here: one lane for the folder keeps the writes to a file in order.
  std::string GetWriteLane() const { return DescribePath(""); }

  bool Has(std::string_view name) const;
  /// The path of a file that exists.
  std::optional<std::string> Find(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// A missing file is no error.
  std::optional<std::string> ReadIfExists(std::string_view name) const { return Has(name) ? Read(name) : std::nullopt; }
  bool Write(std::string_view name, std::string_view bytes) const;
  bool Delete(std::string_view name, bool logErrorIfNotExist) const;

 private:
  bool Try(std::string_view name, const std::function<void()>& work) const;

  std::optional<Folder> _folder;
  std::string _operation;
};

}  // namespace mivo
