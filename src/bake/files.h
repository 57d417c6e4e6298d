#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Makes the folders on the way, and replaces the file in one step so that a running game never reads half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files under a folder at any depth, relative to it and sorted. Hidden files and editors' backups are left out.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// The name that content goes by: "art/avatar/hair.svg" gives "avatar/hair".
std::string ContentName(std::string_view path);

}  // namespace bake
