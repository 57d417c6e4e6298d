#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/attachment.h"

namespace engine {

/// A set of attachments, at most one for each slot and name. Skeletons that wear it show a change at their next pose.
class Skin {
 public:
  explicit Skin(std::string name) : _name(std::move(name)) {}

  const std::string& GetName() const { return _name; }
  const std::vector<Shared<const Attachment>>& GetAttachments() const { return _attachments; }
  /// Those of its attachments, in their order.
  std::vector<Shared<Material>> GetMaterials() const;
  Shared<const Attachment> Find(int slot, std::string_view name) const;

  /// These replace what has the same slot and name.
  void Add(Shared<const Attachment> attachment);
  void Add(const Skin& other);
  void Remove(int slot, std::string_view name);
  /// Removes whatever has the slot and name of one of the other's attachments.
  void Remove(const Skin& other);

  /// Grows with every change.
  uint32_t GetVersion() const { return _version; }

 private:
  std::string _name;
  std::vector<Shared<const Attachment>> _attachments;
  uint32_t _version = 0;
};

}  // namespace engine
