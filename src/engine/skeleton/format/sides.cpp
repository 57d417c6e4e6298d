/*
 * Handles names that stand for a left and a right part, and finds bones and slots by name. While
 * files are read, "_*" is expanded to "_L" and "_R"; for a part already in the rig, the opposite
 * is found by swapping those letters in its name.
 */
#include "engine/skeleton/format/sides.h"

#include "engine/core/codecs.h"
#include "engine/core/strings.h"
#include "engine/skeleton/rig.h"

namespace engine {
namespace {

constexpr std::string_view kBothSides = "_*";

// Swaps one "_L" or "_R" at a time and takes the first name that exists. For "arm_Lower_L" it
// tries "arm_Rower_L", finds none, and goes on to "arm_Lower_R".
template <class Find>
std::optional<int> FindOpposite(const std::string& name, Find find) {
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i - 1] != '_' || (name[i] != 'L' && name[i] != 'R')) continue;
    std::string opposite = name;
    opposite[i] = name[i] == 'L' ? 'R' : 'L';
    if (const std::optional<int> found = find(opposite)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Side> SidesOf(std::string_view name) {
  if (ContainsText(name, kBothSides)) return {Side::Left, Side::Right};
  return {Side::Only};
}

std::string NameOn(Side side, std::string_view name) {
  if (side == Side::Only) return std::string(name);
  return ReplaceAll(name, kBothSides, side == Side::Left ? "_L" : "_R");
}

Vector2 ReadPoint(const DataReader& data, Side side) {
  // On the right side, (50, 20) becomes (-0.5, 0.2).
  return data.As<Vector2>() * Vector2(SignOf(side), 1) / kRigPixelsPerUnit;
}

int RequireBone(const Rig& rig, std::string_view name, const DataReader& user) {
  if (const std::optional<int> bone = rig.FindBone(name)) return *bone;
  user.Fail(fmt::format("no bone \"{}\"", name));
}

int RequireSlot(const Rig& rig, std::string_view name, const DataReader& user) {
  if (const std::optional<int> slot = rig.FindSlot(name)) return *slot;
  user.Fail(fmt::format("no slot \"{}\"", name));
}

int OppositeBone(const Rig& rig, int bone) {
  return FindOpposite(rig.GetBones()[bone].name, [&](const auto& name) { return rig.FindBone(name); }).value_or(bone);
}

int OppositeSlot(const Rig& rig, int slot) {
  return FindOpposite(rig.GetSlots()[slot].name, [&](const auto& name) { return rig.FindSlot(name); }).value_or(slot);
}

bool TakeModifier(std::string& reference, std::string_view modifier) {
  // Without the modifier, the reference stays as it was.
  if (!reference.ends_with(modifier)) return false;
  reference.resize(reference.size() - modifier.size());
  return true;
}

}  // namespace engine
