/*
 * Gives every object a slot in a fixed table and an id built from that slot and its generation, so
 * a weak handle is tested by comparing numbers. Destruction bumps the generation, which makes the
 * old id stale, and chains the slot into a free list for the next object. Slot 0 is never handed
 * out, so it can mark the end of that list.
 */
#include "engine/core/ref.h"

#include <memory>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/shared.h"
#include "engine/core/strings.h"

namespace engine {

// These tables are zero at start and need no constructor, so objects with static storage are safe, and the pages of
// unused slots cost no memory.
uint32_t detail::objectGenerations[kMaxObjects];

namespace {

// Holds the link once the object is gone. Nothing here tells which member is current, so check the
// id first.
union Slot {
  Object* object;
  uint32_t nextFree;
};

Slot slots[detail::kMaxObjects];
uint32_t firstFree = 0;
uint32_t lastUsed = 0;

uint32_t SlotOf(ObjectId id) { return static_cast<uint32_t>(id); }

uint32_t TakeSlot() {
  if (firstFree != 0) return std::exchange(firstFree, slots[firstFree].nextFree);
  if (lastUsed + 1 == detail::kMaxObjects) throw std::length_error("too many objects");
  return ++lastUsed;
}

struct RunObject : Object {
  std::string Describe() const override { return "the app"; }
};

PerRun<std::unique_ptr<RunObject>> theRun;

}  // namespace

Object::Object() {
  const uint32_t slot = TakeSlot();
  slots[slot].object = this;
  // Slot 5 in generation 2 gives 0x200000005.
  _id = ObjectId{uint64_t{detail::objectGenerations[slot]} << 32 | slot};
}

Object::~Object() {
  const uint32_t slot = SlotOf(_id);
  ++detail::objectGenerations[slot];
  slots[slot].nextFree = std::exchange(firstFree, slot);
}

std::string Object::Describe() const { return ClassName(typeid(*this)); }

Object* detail::FindObject(ObjectId id) { return IsAlive(id) ? slots[SlotOf(id)].object : nullptr; }

void detail::ThrowEmptyRef(ObjectId id) {
  throw std::logic_error(id == ObjectId::None ? "used a null reference" : "used a reference to something destroyed");
}

void detail::ThrowEmptyShared() { throw std::logic_error("used a null asset or shared value"); }

Owner TheRun() {
  // Made again on first use after the per-run reset has destroyed the previous one.
  if (!theRun) theRun.reset(new RunObject);
  return theRun.get();
}

}  // namespace engine
