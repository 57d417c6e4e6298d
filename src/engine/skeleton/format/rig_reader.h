#pragma once

#include <span>

#include "engine/skeleton/format/definitions.h"
#include "engine/skeleton/rig.h"

namespace engine {

/// Makes a rig of its files. A mistake in them is a `DataError` that names the file and the place.
class RigReader {
 public:
  /// Without a check, any sprite name is accepted.
  static Shared<Rig> Read(std::string name, std::span<const DataDocument> files, const Rig::SpriteCheck& hasSprite);

 private:
  explicit RigReader(std::span<const DataDocument> files) : _files(files) {}

  std::vector<Definition> ListSection(std::string_view section) const;
  std::vector<Definition> ListAnimations() const;
  void ReadMix();
  void ReadBones();
  void ReadSlots();
  RigSlot ReadSlot(const Definition& definition) const;
  void PlaceSlot(const Definition& definition);
  void ReadSkins(const Rig::SpriteCheck& hasSprite);
  void ReadAnimations();

  std::span<const DataDocument> _files;
  Rig _rig;
};

}  // namespace engine
