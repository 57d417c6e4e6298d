/*
 * Turns skin definitions into skins whose attachments are already mirrored and placed relative to
 * their bones. The constructor only registers definitions; each skin is read when first asked for,
 * so "from" may name one written later. ReadSkin copies that skin's attachments, then ReadEntry
 * adds or removes some, with ReadLook working out their placement.
 */
#include "engine/skeleton/format/skin_reader.h"

#include "engine/core/codecs.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

std::string Fill(std::string_view pattern, std::string_view variant) { return ReplaceAll(pattern, "{}", variant); }

Vector2 ReadScale(const DataReader& data) { return data.IsNumber() ? Vector2(data.As<float>()) : data.As<Vector2>(); }

}  // namespace

SkinReader::SkinReader(const Rig& rig, const std::vector<Definition>& definitions, const Rig::SpriteCheck& hasSprite)
    : _rig(rig), _hasSprite(hasSprite), _skins("skin", [this](const Definition& skin) { return ReadSkin(skin); }) {
  for (const Definition& skin : definitions) {
    // "hat {}" with "red" and "blue" in "each" gives the skins "hat red" and "hat blue". Without
    // "each", the skin is added once.
    for (const std::string& variant : skin.data.GetOr("each", std::vector<std::string>{""})) {
      _skins.Add({Fill(skin.name, variant), skin.data, skin.side, variant});
    }
  }
}

Shared<const Skin> SkinReader::ReadSkin(const Definition& definition) {
  const auto skin = MakeShared<Skin>(definition.name);
  if (const auto from = definition.data.Find("from")) {
    // Copies, so that the two skins share no material.
    for (const auto& attachment : _skins.Get(Fill(from->AsText(), definition.variant), *from)->GetAttachments()) {
      skin->Add(MakeShared<const Attachment>(*attachment));
    }
  }
  definition.data.ForEachMember([&](const std::string& key, const DataReader& data) {
    if (key == "each" || key == "from") return;
    for (const Side side : SidesOf(key)) {
      ReadEntry({Fill(NameOn(side, key), definition.variant), data, side, definition.variant}, *skin);
    }
  });
  return skin;
}

void SkinReader::ReadEntry(const Definition& entry, Skin& skin) const {
  const size_t colon = entry.name.find(':');
  const auto attachment = MakeShared<Attachment>();
  attachment->slot = RequireSlot(_rig, entry.name.substr(0, colon), entry.data);
  // "hand_L:fist" is the attachment "fist" of the slot "hand_L"; a key without a colon means the
  // main attachment.
  attachment->name = colon == std::string::npos ? kMainAttachment : entry.name.substr(colon + 1);
  // Can take away what "from" brought in, because the copies are made before the entries are read.
  if (entry.data.IsNull()) return skin.Remove(attachment->slot, attachment->name);

  const DataReader sprite = entry.data.IsText() ? entry.data : entry.data["sprite"];
  // The side is not put into the sprite's name: both sides share one sprite, and ReadLook flips
  // the right one.
  attachment->spriteName = Fill(sprite.AsText(), entry.variant);
  if (_hasSprite && !_hasSprite(attachment->spriteName)) {
    sprite.Fail(fmt::format("no sprite \"{}\"", attachment->spriteName));
  }
  ReadLook(entry, *attachment);
  skin.Add(attachment);
}

void SkinReader::ReadLook(const Definition& entry, Attachment& attachment) const {
  const DataReader& data = entry.data;
  const RigSlot& slot = _rig.GetSlots()[attachment.slot];
  Vector2 pivot = slot.position;
  Vector2 scale(SignOf(entry.side), 1);
  float angle = 0;
  if (data.IsObject()) {
    data.AllowOnly({"sprite", "at", "offset", "rotate", "scale", "color", "recolor"});
    if (const auto at = data.Find("at")) pivot = ReadPoint(*at, entry.side);
    if (const auto offset = data.Find("offset")) pivot += ReadPoint(*offset, entry.side);
    if (const auto factor = data.Find("scale")) scale *= ReadScale(*factor);
    // On the right side, "rotate": 30 gives -30, to go with the flipped x scale.
    angle = SignOf(entry.side) * data.GetOr("rotate", 0.0f);
    attachment.color = data.GetOr("color", attachment.color);
    attachment.isRecolored = data.GetOr("recolor", true);
  }
  attachment.placement.x = {Rotated({scale.x, 0}, angle), 0};
  attachment.placement.y = {Rotated({0, scale.y}, angle), 0};
  // A pivot of (0.5, 1) on a bone at (0.2, 1) gives an origin of (0.3, 0).
  attachment.placement.origin = {pivot - _rig.GetBones()[slot.bone].position, 0};
}

}  // namespace engine
