#pragma once

#include <map>
#include <set>
#include <variant>

#include "engine/skeleton/format/definitions.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// One property of one bone or slot.
struct PoseChannel {
  PoseProperty property;
  int target;

  /// Whether its values change sign in a mirror.
  bool IsHanded() const { return property == PoseProperty::X || property == PoseProperty::Rotate; }
  PoseChannel Mirrored(const Rig& rig) const;
  auto operator<=>(const PoseChannel&) const = default;
};

/// What a written pose sets: numbers, and for Show an attachment's name.
using PoseValues = std::map<PoseChannel, std::variant<float, std::string>>;

/// Reads poses, named ones and those written in place, for a rig whose bones, slots and skins are known.
class PoseReader {
 public:
  PoseReader(const Rig& rig, const std::vector<Definition>& definitions);

  /// Reads a name, a pose in place or a list of them, over the values that are there.
  void ReadInto(const DataReader& data, PoseValues& values);
  /// Reads a numeric property as files name it, which may stand for two channels.
  void ReadNumber(const Definition& target, std::string_view property, PoseValues& values) const;

 private:
  void ReadNamed(const DataReader& data, PoseValues& values);
  void ReadTarget(const Definition& target, PoseValues& values) const;
  void ReadShow(const Definition& target, PoseValues& values) const;
  void ReadColor(const Definition& target, PoseValues& values) const;

  const Rig& _rig;
  /// Of all skins and slots: a pose may well name one that its slot lacks, to empty it.
  std::set<std::string> _attachmentNames;
  Definitions<PoseValues> _poses;
};

}  // namespace engine
