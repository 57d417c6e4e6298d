#include "engine/skeleton/rig.h"

#include "engine/scene/content.h"
#include "engine/skeleton/format/rig_reader.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "rigs";
constexpr std::string_view kEnding = ".json";

template <class Entry>
std::optional<int> FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found == entries.end()) return std::nullopt;
  return static_cast<int>(found - entries.begin());
}

}  // namespace

Shared<Rig> Rig::LoadAsset(std::string_view name) { return Validate(name, {}); }

std::vector<std::string> Rig::ListAssets(std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string& file : Content::ListNames(kFolder, folder, kEnding)) {
    AddUnique(names, file.substr(0, file.find('/')));
  }
  return names;
}

Shared<Rig> Rig::Validate(std::string_view name, const SpriteCheck& hasSprite) {
  if (name.empty()) return nullptr;
  const std::string folder = fmt::format("{}/{}", kFolder, name);
  std::vector<DataDocument> files;
  if (const std::string file = folder + std::string(kEnding); Content::Exists(file)) {
    files.push_back(Content::ReadDocument(file));
  }
  for (const std::string& file : Content::List(folder, kEnding)) files.push_back(Content::ReadDocument(file));
  return files.empty() ? nullptr : RigReader::Read(std::string(name), files, hasSprite);
}

std::optional<int> Rig::FindBone(std::string_view name) const { return FindNamed(_bones, name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return FindNamed(_slots, name); }

std::vector<int> Rig::GetBonesBelow(int bone) const {
  std::vector<int> below;
  for (int i = bone + 1; i < Count(_bones); ++i) {
    if (_bones[i].parent == bone || Contains(below, _bones[i].parent)) below.push_back(i);
  }
  return below;
}

}  // namespace engine
