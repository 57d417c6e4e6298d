/*
 * Reads and writes whole files as byte strings, and lists and names files for the rest of the
 * bake. WriteFile's temporary names start with a dot, so ListFiles passes over them.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (error || !stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path partial = file.parent_path() / ("." + file.filename().string() + ".partial");
  std::ofstream stream(partial, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename
  // can replace the old file.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  fs::rename(partial, file);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
    files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

// Without a slash, find gives npos and adding 1 wraps to 0, which keeps the whole path. Only the
// last extension goes: "art/a.b.svg" gives "a.b".
std::string ContentName(std::string_view path) { return fs::path(path.substr(path.find('/') + 1)).replace_extension(); }

}  // namespace bake
