/*
 * Gives each object an id made of a slot index and a generation, and recycles slots through a free
 * list. Constructors register and the destructor unregisters, so ids follow object lifetime.
 */
#include "engine/core/object/Object.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
  auto& slots = s_slots;
  auto& freeSlots = s_freeSlots;
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  Slot& slot = slots[index];
  slot.object = object;
  // Freeing bumps the generation too: a new slot starts at 1, becomes 2 when freed and 3 on reuse.
  if (++slot.generation == 0) slot.generation = 1;  // 0 is the null generation
  return {index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  auto& slots = s_slots;
  // A stale id stops here, so a slot cannot enter the free list twice.
  if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  ++slots[id.index].generation;  // stale handles stop resolving at once
  if (slots[id.index].generation == 0) slots[id.index].generation = 1;
  s_freeSlots.push_back(id.index);
}

Object::Object() : m_id(ObjectRegistry::Register(this)) {}
Object::Object(const Object&) : m_id(ObjectRegistry::Register(this)) {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { ObjectRegistry::Unregister(m_id); }

}  // namespace engine
