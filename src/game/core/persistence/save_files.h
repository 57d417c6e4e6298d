#pragma once

#include <string>
#include <string_view>

/// What the files of scenes and of bulks have in common. Names are relative to the app's files folder.
namespace game::SaveFiles {

/// Makes the folder if need be. False, and logged, when the disk refuses.
bool Write(const std::string& fileName, std::string_view text);
/// Keeps the text of a file that failed to load beside it, since the next save overwrites the file.
bool KeepDamaged(const std::string& fileName, std::string_view text);

}  // namespace game::SaveFiles
