/*
 * Builds a rig from its files in stages that rest on one another: bones, slots that look up bones,
 * skins that look up slots, then poses and animations. ListSection joins one section of all files
 * and splits each "_*" name into a left and a right definition. Slots and attachments refer to
 * others by index, so a list has to have its final order before the next stage looks anything up
 * in it.
 */
#include "engine/skeleton/format/rig_reader.h"

#include "engine/core/codecs.h"
#include "engine/skeleton/format/animation_reader.h"
#include "engine/skeleton/format/skin_reader.h"

namespace engine {

Shared<Rig> RigReader::Read(std::string name, std::span<const DataDocument> files, const Rig::SpriteCheck& hasSprite) {
  for (const DataDocument& file : files) {
    file.GetRoot().AllowOnly({"mix", "bones", "slots", "skins", "poses", "animations", "variants"});
  }
  RigReader reader(files);
  reader._rig._name = std::move(name);
  reader.ReadMix();
  reader.ReadBones();
  reader.ReadSlots();
  reader.ReadSkins(hasSprite);
  reader.ReadAnimations();
  return MakeShared<Rig>(std::move(reader._rig));
}

std::vector<Definition> RigReader::ListSection(std::string_view section) const {
  std::vector<Definition> definitions;
  for (const DataDocument& file : _files) {
    const std::optional<DataReader> entries = file.GetRoot().Find(section);
    if (!entries) continue;
    entries->ForEachMember([&](const std::string& name, const DataReader& data) {
      // "arm_*" gives "arm_L" and "arm_R" with the same data; the side kept with each tells later
      // steps which one to mirror.
      for (const Side side : SidesOf(name)) definitions.push_back({NameOn(side, name), data, side});
    });
  }
  return definitions;
}

void RigReader::ReadMix() {
  bool isSet = false;
  for (const DataDocument& file : _files) {
    const std::optional<DataReader> mix = file.GetRoot().Find("mix");
    if (!mix) continue;
    // Even an equal value in a second file fails, so the order of files never decides the mix.
    if (std::exchange(isSet, true)) mix->Fail("another file sets the mix too");
    _rig._defaultMix = mix->As<float>();
  }
}

void RigReader::ReadBones() {
  // Reading a bone reads its parent first, which puts parents before children.
  Definitions<int> bones("bone", [&](const Definition& definition) {
    const auto& [name, data, side, variant] = definition;
    data.AllowOnly({"parent", "at", "angle"});
    RigBone bone;
    bone.name = name;
    // This Get appends the parent before the bone itself is pushed, so a parent's index is lower
    // than its child's. A bone that is its own ancestor fails in Get.
    if (const auto parent = data.Find("parent")) bone.parent = bones.Get(NameOn(side, parent->AsText()), *parent);
    if (const auto at = data.Find("at")) bone.position = ReadPoint(*at, side);
    if (const auto angle = data.Find("angle")) {
      // In the mirror, an angle of 30 degrees becomes 150.
      bone.angle = side == Side::Right ? 180 - angle->As<float>() : angle->As<float>();
    }
    _rig._bones.push_back(std::move(bone));
    return Count(_rig._bones) - 1;
  });
  for (const Definition& definition : ListSection("bones")) bones.Add(definition);
  bones.ReadAll();
}

void RigReader::ReadSlots() {
  const std::vector<Definition> definitions = ListSection("slots");
  Definitions<RigSlot> slots("slot", [this](const Definition& definition) { return ReadSlot(definition); });
  for (const Definition& definition : definitions) slots.Add(definition);
  _rig._slots = slots.ReadAll();
  // Waits until all slots are in the rig, since a slot may name a neighbour written after it. Each
  // move works on the list that the one before has left.
  for (const Definition& definition : definitions) PlaceSlot(definition);
}

RigSlot RigReader::ReadSlot(const Definition& definition) const {
  const auto& [name, data, side, variant] = definition;
  const DataReader boneName = data.IsText() ? data : data["bone"];
  const int bone = RequireBone(_rig, NameOn(side, boneName.AsText()), boneName);
  // Starts at the bone's position; "at" replaces that, and "offset" adds to whichever of the two
  // holds.
  RigSlot slot{name, bone, _rig._bones[bone].position, std::string(kMainAttachment)};
  if (data.IsText()) return slot;

  data.AllowOnly({"bone", "at", "offset", "show", "color", "after", "before"});
  if (const auto at = data.Find("at")) slot.position = ReadPoint(*at, side);
  if (const auto offset = data.Find("offset")) slot.position += ReadPoint(*offset, side);
  if (const auto show = data.Find("show")) slot.shown = show->IsNull() ? "" : show->AsText();
  slot.color = data.GetOr("color", slot.color);
  return slot;
}

void RigReader::PlaceSlot(const Definition& definition) {
  if (!definition.data.IsObject()) return;
  const std::optional<DataReader> after = definition.data.Find("after");
  // If both are given, "after" wins.
  const std::optional<DataReader> neighbour = after ? after : definition.data.Find("before");
  if (!neighbour) return;

  std::vector<RigSlot>& slots = _rig._slots;
  const auto written = slots.begin() + RequireSlot(_rig, definition.name, definition.data);
  RigSlot slot = std::move(*written);
  slots.erase(written);
  // Looked up after the erase, which shifts the indices behind the old place. To put A after C in
  // A, B, C, the erase leaves B, C; C is now at 1, and A goes in at 2. A slot that names itself is
  // no longer found and fails.
  const int place = RequireSlot(_rig, NameOn(definition.side, neighbour->AsText()), *neighbour);
  slots.insert(slots.begin() + place + (after ? 1 : 0), std::move(slot));
}

void RigReader::ReadSkins(const Rig::SpriteCheck& hasSprite) {
  SkinReader reader(_rig, ListSection("skins"), hasSprite);
  for (const Shared<const Skin>& skin : reader.ReadAll()) _rig._skins.Add(skin->GetName(), skin);
  _rig._defaultSkin = _rig._skins.GetOr("default", _rig._defaultSkin);
}

std::vector<Definition> RigReader::ListAnimations() const {
  std::vector<Definition> definitions = ListSection("animations");
  for (const DataDocument& file : _files) {
    const std::optional<DataReader> variants = file.GetRoot().Find("variants");
    if (!variants) continue;
    variants->ForEachMember([&](const std::string& suffix, const DataReader& pose) {
      // A variant covers the animations of its own file only. With the suffix " tired", "wave_*"
      // gives "wave_L tired" and "wave_R tired".
      file.GetRoot()["animations"].ForEachMember([&](const std::string& name, const DataReader&) {
        for (const Side side : SidesOf(name)) {
          definitions.push_back({NameOn(side, name) + suffix, pose, side, NameOn(side, name)});
        }
      });
    });
  }
  return definitions;
}

void RigReader::ReadAnimations() {
  PoseReader poses(_rig, ListSection("poses"));
  AnimationReader reader(_rig, poses, ListAnimations());
  for (const Shared<const Animation>& animation : reader.ReadAll()) {
    _rig._animations.Add(animation->GetName(), animation);
  }
}

}  // namespace engine
