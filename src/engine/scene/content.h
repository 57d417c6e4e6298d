#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

/// The baked files that ship with the game, by paths such as "scenes/Home.json". No path reaches outside them.
namespace engine::Content {

/// The folder of that name beside the running program.
std::filesystem::path BesideProgram(std::string_view folder = "content");

/// Adds a folder for this run. Later ones hide the files of earlier ones.
void Mount(std::filesystem::path folder);
/// Adds a file that exists in memory only, and hides any of that path.
void AddFile(std::string path, std::string bytes);

bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// Throws `DataError` when it is missing or malformed.
DataDocument ReadDocument(std::string_view path);
/// Where the file is on disk, for libraries that open it themselves.
std::optional<std::filesystem::path> Locate(std::string_view path);

/// The paths of the files in the folder and below it that have this ending, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending = {});
/// The same as names of resources: relative to `root`, and without the ending.
std::vector<std::string> ListNames(std::string_view root, std::string_view folder, std::string_view ending);

}  // namespace engine::Content
