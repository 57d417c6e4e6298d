#pragma once

#include "engine/skeleton/format/definitions.h"
#include "engine/skeleton/rig.h"

namespace engine {

/// The name of an attachment that is given none.
inline constexpr std::string_view kMainAttachment = "main";

/// Reads the "skins" of a rig whose bones and slots are known.
class SkinReader {
 public:
  SkinReader(const Rig& rig, const std::vector<Definition>& definitions, const Rig::SpriteCheck& hasSprite);

  std::vector<Shared<const Skin>> ReadAll() { return _skins.ReadAll(); }

 private:
  Shared<const Skin> ReadSkin(const Definition& definition);
  void ReadEntry(const Definition& entry, Skin& skin) const;
  void ReadLook(const Definition& entry, Attachment& attachment) const;

  const Rig& _rig;
  const Rig::SpriteCheck& _hasSprite;
  Definitions<Shared<const Skin>> _skins;
};

}  // namespace engine
