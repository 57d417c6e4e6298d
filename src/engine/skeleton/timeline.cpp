/*
 * Works out one property of one bone or slot at a given time and writes it into a pose. Numeric
 * properties combine all motions, starting from a rest value, while for Show the last motion that
 * names an attachment wins.
 */
#include "engine/skeleton/timeline.h"

#include <algorithm>

namespace engine {

Timeline::Timeline(PoseProperty property, int target, std::vector<Motion> motions)
    : _property(property), _target(target), _motions(std::move(motions)) {}

std::vector<std::string> Timeline::GetAttachmentNames() const {
  std::vector<std::string> names;
  if (_property != PoseProperty::Show) return names;
  for (const Motion& motion : _motions) {
    // std::get throws on any other kind of source, so every motion of a Show timeline must hold
    // show keys.
    for (const ShowKey& key : std::get<Motion::ShowKeys>(motion.source)) {
      if (!key.name || key.name->empty()) continue;
      if (std::ranges::find(names, *key.name) == names.end()) names.push_back(*key.name);
    }
  }
  return names;
}

void Timeline::Apply(float time, Pose& pose) const {
  if (_property == PoseProperty::Show) return ApplyShow(time, pose.slots[_target]);
  const float rest = RestValue(_property);
  float total = rest;
  for (const Motion& motion : _motions) {
    const float value = motion.ValueAt(time, rest);
    // From a rest of 1, factors of 2 and 1.5 give 3; from a rest of 0, offsets of 10 and 5 give
    // 15.
    total = IsFactor(_property) ? total * value : total + value;
  }
  // Replaces what the pose held before.
  pose.Value(_property, _target) = total;
}

// While no motion names anything, the slot is left to the tracks below: a face goes on blinking under an overlay.
void Timeline::ApplyShow(float time, SlotPose& slot) const {
  for (const Motion& motion : _motions) {
    if (const std::string* name = motion.ShownAt(time)) slot.shown = *name;
  }
}

}  // namespace engine
