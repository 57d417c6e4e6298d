/*
 * Turns pose data into a map from channels to numbers or attachment names. ReadInto takes a name,
 * a list or an object, and calls itself again for lists and for "use"; a named pose is read
 * through ReadInto too. Values go into the caller's map, so what is read later overwrites the same
 * channel and leaves the others alone. Bones, slots and skins have to be in the rig before a
 * reader is built.
 */
#include "engine/skeleton/format/pose_reader.h"

#include "engine/core/codecs.h"
#include "engine/skeleton/rig.h"

namespace engine {
namespace {

struct NumberProperty {
  std::string_view name;
  PoseProperty property;
  float unit = 1;
};

// A name may have several rows: "scale": 2 sets both ScaleX and ScaleY to 2.
constexpr NumberProperty kNumberProperties[] = {
    {"rotate", PoseProperty::Rotate},
    {"x", PoseProperty::X, 1 / kRigPixelsPerUnit},
    {"y", PoseProperty::Y, 1 / kRigPixelsPerUnit},
    {"scale", PoseProperty::ScaleX},
    {"scale", PoseProperty::ScaleY},
    {"scaleX", PoseProperty::ScaleX},
    {"scaleY", PoseProperty::ScaleY},
    {"alpha", PoseProperty::Alpha},
};

}  // namespace

// A target without a counterpart keeps its channel, so a mirrored pose turns a middle bone the
// other way in place.
PoseChannel PoseChannel::Mirrored(const Rig& rig) const {
  return {property, IsOfBone(property) ? OppositeBone(rig, target) : OppositeSlot(rig, target)};
}

PoseReader::PoseReader(const Rig& rig, const std::vector<Definition>& definitions)
    : _rig(rig), _poses("pose", [this](const Definition& pose) {
        PoseValues values;
        ReadInto(pose.data, values);
        return values;
      }) {
  // Has to be filled before ReadAll below, since ReadShow checks names against it.
  for (const auto& [name, skin] : rig.GetSkins()) {
    for (const Shared<const Attachment>& attachment : skin->GetAttachments()) _attachmentNames.insert(attachment->name);
  }
  for (const Definition& pose : definitions) {
    if (pose.name == "rest" || pose.name == "hold") pose.data.Fail("this name has a meaning of its own");
    _poses.Add(pose);
  }
  // A mistake in a pose that nothing uses yet is a mistake all the same.
  _poses.ReadAll();
}

void PoseReader::ReadInto(const DataReader& data, PoseValues& values) {
  if (data.IsText()) return ReadNamed(data, values);
  if (data.IsList()) {
    for (size_t i = 0; i < data.GetSize(); ++i) ReadInto(data[i], values);
    return;
  }
  // Read first wherever it stands in the object, so that the members beside it override what it
  // brings in.
  if (const auto used = data.Find("use")) ReadInto(*used, values);
  data.ForEachMember([&](const std::string& name, const DataReader& target) {
    if (name == "use") return;
    for (const Side side : SidesOf(name)) ReadTarget({NameOn(side, name), target, side}, values);
  });
}

void PoseReader::ReadNumber(const Definition& target, std::string_view property, PoseValues& values) const {
  bool isKnown = false;
  for (const NumberProperty& known : kNumberProperties) {
    if (known.name != property) continue;
    const auto require = IsOfBone(known.property) ? RequireBone : RequireSlot;
    const PoseChannel channel{known.property, require(_rig, target.name, target.data)};
    // On the right side, "x": 50 is stored as -0.5, while "y" and the scales keep their sign.
    values[channel] = target.data.As<float>() * known.unit * (channel.IsHanded() ? SignOf(target.side) : 1);
    isKnown = true;
  }
  if (!isKnown) target.data.Fail(fmt::format("no property \"{}\"", property));
}

void PoseReader::ReadNamed(const DataReader& data, PoseValues& values) {
  std::string name = data.AsText();
  const bool isMirrored = TakeModifier(name, " mirrored");
  if (name == "rest") return;
  for (const auto& [channel, value] : _poses.Get(name, data)) {
    auto& set = values[isMirrored ? channel.Mirrored(_rig) : channel] = value;
    // A rotate of 30 on "arm_L" becomes -30 on "arm_R". Handed channels are written by ReadNumber,
    // so they hold floats.
    if (isMirrored && channel.IsHanded()) set = -std::get<float>(value);
  }
}

void PoseReader::ReadTarget(const Definition& target, PoseValues& values) const {
  if (target.data.IsNumber()) return ReadNumber(target, "rotate", values);
  if (target.data.IsText() || target.data.IsNull()) return ReadShow(target, values);
  target.data.ForEachMember([&](const std::string& property, const DataReader& value) {
    const Definition member{target.name, value, target.side};
    if (property == "show") return ReadShow(member, values);
    if (property == "color") return ReadColor(member, values);
    ReadNumber(member, property, values);
  });
}

void PoseReader::ReadShow(const Definition& target, PoseValues& values) const {
  const int slot = RequireSlot(_rig, target.name, target.data);
  // A null is stored as an empty name, which still overwrites a name set earlier; leaving the
  // channel out would not.
  const std::string name = target.data.IsNull() ? std::string() : target.data.AsText();
  if (!name.empty() && !_attachmentNames.contains(name)) {
    target.data.Fail(fmt::format("no skin has an attachment \"{}\"", name));
  }
  values[{PoseProperty::Show, slot}] = name;
}

void PoseReader::ReadColor(const Definition& target, PoseValues& values) const {
  const int slot = RequireSlot(_rig, target.name, target.data);
  const auto color = target.data.As<Color>();
  values[{PoseProperty::Red, slot}] = color.r;
  values[{PoseProperty::Green, slot}] = color.g;
  values[{PoseProperty::Blue, slot}] = color.b;
  // An opaque color leaves the channel alone, so an alpha of 0.5 set earlier stays 0.5.
  if (color.a != 1) values[{PoseProperty::Alpha, slot}] = color.a;
}

}  // namespace engine
