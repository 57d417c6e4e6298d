/*
 * Writes text files below the app's files folder, with the parent folder made first, and stores
 * the text of a damaged file under a name of its own.
 */
#include "game/core/persistence/save_files.h"

#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "game/game.h"

namespace game {

bool SaveFiles::Write(const std::string& fileName, std::string_view text) {
  const auto ensureFolder = [&] { FileManager::instance->GetFolder().Subfolder(fileName).GetParent().Create(); };
  // The && skips the write when the folder could not be made.
  return Utils::CallLoggingFailure("PersistentDataManager: EnsureFolder Failed", ensureFolder) &&
         FileManager::instance->SaveTextFile(fileName, text);
}

bool SaveFiles::KeepDamaged(const std::string& fileName, std::string_view text) {
  return Write(fileName + ".damaged", text);
}

}  // namespace game
