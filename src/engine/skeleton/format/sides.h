#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DataReader;
class Rig;

/// Rig files measure in the pixels of the art.
inline constexpr float kRigPixelsPerUnit = 100;

/// Which of the two that a name with "_*" stands for is being read. The right one is the mirror image.
enum class Side { Only, Left, Right };

std::vector<Side> SidesOf(std::string_view name);
std::string NameOn(Side side, std::string_view name);
constexpr float SignOf(Side side) { return side == Side::Right ? -1.0f : 1.0f; }

/// In world units.
Vector2 ReadPoint(const DataReader& data, Side side);

/// A missing one is reported at `user`.
int RequireBone(const Rig& rig, std::string_view name, const DataReader& user);
int RequireSlot(const Rig& rig, std::string_view name, const DataReader& user);

/// Its counterpart on the other side, or itself if it has none.
int OppositeBone(const Rig& rig, int bone);
int OppositeSlot(const Rig& rig, int slot);

/// Takes a closing word such as " mirrored" off a reference, and tells whether it was there.
bool TakeModifier(std::string& reference, std::string_view modifier);

}  // namespace engine
