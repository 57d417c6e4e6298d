/*
 * Keeps a flat list of attachments and holds each pair of slot and name to one entry by removing a
 * match before appending. Adding goes through removal, which is also where the version counts up.
 */
#include "engine/skeleton/skin.h"

namespace engine {

std::vector<Shared<Material>> Skin::GetMaterials() const {
  std::vector<Shared<Material>> materials;
  for (const Shared<const Attachment>& attachment : _attachments) materials.push_back(attachment->GetMaterial());
  return materials;
}

Shared<const Attachment> Skin::Find(int slot, std::string_view name) const {
  for (const Shared<const Attachment>& attachment : _attachments) {
    if (attachment->slot == slot && attachment->name == name) return attachment;
  }
  return nullptr;
}

void Skin::Add(Shared<const Attachment> attachment) {
  // A replacement moves to the end: with A and B held, adding a new A leaves B, A.
  Remove(attachment->slot, attachment->name);
  _attachments.push_back(std::move(attachment));
}

// This and Remove walk a copy, as the other skin may be this one.
void Skin::Add(const Skin& other) {
  for (const Shared<const Attachment>& attachment : std::vector(other._attachments)) Add(attachment);
}

void Skin::Remove(int slot, std::string_view name) {
  const Shared<const Attachment> removed = Find(slot, name);
  if (removed) std::erase(_attachments, removed);
  // Outside the condition because Add relies on it: a brand-new attachment finds nothing to
  // remove, yet must raise the version.
  ++_version;
}

void Skin::Remove(const Skin& other) {
  for (const Shared<const Attachment>& attachment : std::vector(other._attachments)) {
    Remove(attachment->slot, attachment->name);
  }
}

}  // namespace engine
