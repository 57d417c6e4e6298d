/*
 * Loads rigs from their JSON files, finds bones and slots by name, and makes mirrored copies of
 * timelines and skins for the figure's other side. Loading gathers all documents of a rig and
 * hands them to RigReader together with the sprite check, which LoadAsset leaves empty. The
 * searches return positions in the rig's lists, and the mirroring and GetBonesBelow work with
 * those positions.
 */
#include "engine/skeleton/rig.h"

#include "engine/scene/content.h"
#include "engine/skeleton/format/rig_reader.h"
#include "engine/skeleton/format/sides.h"
#include "engine/skeleton/timeline.h"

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
    // A rig in several files is listed once: "hero/skins" and "hero/moves" both give "hero".
    // Without a slash the whole name is kept.
    AddUnique(names, file.substr(0, file.find('/')));
  }
  return names;
}

Shared<Rig> Rig::Validate(std::string_view name, const SpriteCheck& hasSprite) {
  if (name.empty()) return nullptr;
  const std::string folder = fmt::format("{}/{}", kFolder, name);
  std::vector<DataDocument> files;
  // The single file and the folder do not exclude each other: where both exist, the single file
  // comes first in the list. Null is returned only if neither gives a document.
  if (const std::string file = folder + std::string(kEnding); Content::Exists(file)) {
    files.push_back(Content::ReadDocument(file));
  }
  for (const std::string& file : Content::List(folder, kEnding)) files.push_back(Content::ReadDocument(file));
  return files.empty() ? nullptr : RigReader::Read(std::string(name), files, hasSprite);
}

std::optional<int> Rig::FindBone(std::string_view name) const { return FindNamed(_bones, name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return FindNamed(_slots, name); }

int Rig::FindOppositeBone(int bone) const { return OppositeBone(*this, bone); }

int Rig::FindOppositeSlot(int slot) const { return OppositeSlot(*this, slot); }

Shared<const Timeline> Rig::MakeMirroredTimeline(const Timeline& timeline) const {
  const PoseProperty property = timeline.GetProperty();
  std::vector<Motion> motions = timeline.GetMotions();
  // Moves up and down, scales and colours are the same on both sides, so their motions are copied
  // as they are.
  if (property == PoseProperty::X || property == PoseProperty::Rotate) {
    for (Motion& motion : motions) motion.Negate();
  }
  const int target =
      timeline.IsOfBone() ? FindOppositeBone(timeline.GetTarget()) : FindOppositeSlot(timeline.GetTarget());
  return MakeShared<const Timeline>(property, target, std::move(motions));
}

Shared<const Skin> Rig::MakeMirroredSkin(const Skin& skin) const {
  // A mirror across the figure's upright axis, applied after the attachment's own placement.
  const Matrix mirror{.x = {-1, 0, 0}};
  const auto mirrored = MakeShared<Skin>(skin.GetName());
  for (const Shared<const Attachment>& attachment : skin.GetAttachments()) {
    // A copy, because the original attachment is shared with the skin it comes from and must keep
    // its slot and placement.
    auto copy = MakeShared<Attachment>(*attachment);
    copy->slot = FindOppositeSlot(attachment->slot);
    copy->placement = mirror * attachment->placement;
    mirrored->Add(std::move(copy));
  }
  return mirrored;
}

std::vector<int> Rig::GetBonesBelow(int bone) const {
  std::vector<int> below;
  // One pass is enough because parents come before their children: in a chain of bones 0, 1 and 2,
  // bone 1 is already in the list when bone 2 asks for its parent.
  for (int i = bone + 1; i < Count(_bones); ++i) {
    if (_bones[i].parent == bone || Contains(below, _bones[i].parent)) below.push_back(i);
  }
  return below;
}

}  // namespace engine
