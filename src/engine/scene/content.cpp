/*
 * Resolves relative content paths, first against files held in memory and then against the mounted
 * folders, newest mount first. `Read` and `Exists` share that order, while `List` merges both
 * sources into one sorted set. Both stores last for one run, so a mount or an added file counts
 * only for lookups made after it.
 */
#include "engine/scene/content.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/core/collections.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

PerRun<std::vector<fs::path>> folders;
PerRun<std::map<std::string, std::string, std::less<>>> filesInMemory;

// Whole segments are compared, so "a/../b" is refused while "a..b" passes. A leading slash has to
// go because joining a folder with an absolute path drops the folder.
bool StaysInside(std::string_view path) {
  return !path.starts_with('/') && path.find('\0') == path.npos && !Contains(Split(path, '/'), "..");
}

}  // namespace

fs::path Content::BesideProgram(std::string_view folder) {
  return fs::read_symlink("/proc/self/exe").parent_path() / folder;
}

// Goes to the front because `Locate` takes the first match.
void Content::Mount(fs::path folder) { folders.insert(folders.begin(), std::move(folder)); }

void Content::AddFile(std::string path, std::string bytes) { filesInMemory[std::move(path)] = std::move(bytes); }

bool Content::Exists(std::string_view path) { return filesInMemory.contains(path) || Locate(path); }

std::optional<fs::path> Content::Locate(std::string_view path) {
  // A file in memory hides the one on disk from those who open it themselves too.
  if (!StaysInside(path) || filesInMemory.contains(path)) return std::nullopt;
  for (const fs::path& folder : folders) {
    // With an error code, a folder that is missing or cannot be read counts as no match instead of
    // throwing.
    std::error_code ignored;
    if (fs::path file = folder / path; fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Content::Read(std::string_view path) {
  if (const auto found = filesInMemory.find(path); found != filesInMemory.end()) return found->second;
  const std::optional<fs::path> file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  // The stream was opened at its end, so the position is the file's size.
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

DataDocument Content::ReadDocument(std::string_view path) {
  const std::optional<std::string> text = Read(path);
  if (!text) throw DataError(fmt::format("{}: there is no such file", path));
  return DataDocument::FromFile(*text, std::string(path));
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) {
  if (!StaysInside(folder)) return {};
  // The closing slash keeps "scenes" from matching "scenes2/A.json".
  const std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
  // A path found in several places is listed once.
  std::set<std::string> paths;
  for (const auto& [path, bytes] : filesInMemory) {
    if (path.starts_with(prefix) && path.ends_with(ending)) paths.insert(path);
  }
  for (const fs::path& root : folders) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / prefix, ignored)) {
      std::string path = entry.path().lexically_relative(root).generic_string();
      if (path.ends_with(ending) && entry.is_regular_file()) paths.insert(std::move(path));
    }
  }
  return {paths.begin(), paths.end()};
}

std::vector<std::string> Content::ListNames(std::string_view root, std::string_view folder, std::string_view ending) {
  std::vector<std::string> names = List(fmt::format("{}/{}", root, folder), ending);
  // With root "prefabs" and ending ".json", "prefabs/ui/Button.json" has 22 characters: 8 are
  // skipped and 22 - 7 - 1 - 5 = 9 kept, giving "ui/Button".
  for (std::string& name : names) name = name.substr(root.size() + 1, name.size() - root.size() - 1 - ending.size());
  return names;
}

}  // namespace engine
