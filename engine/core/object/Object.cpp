#include "engine/core/object/Object.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
  static std::vector<Slot> slots;
  return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
  static std::vector<std::uint32_t> freeSlots;
  return freeSlots;
}

ObjectId ObjectRegistry::Register(Object* object) {
  auto& slots = Slots();
  auto& freeSlots = FreeSlots();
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
  if (++slot.generation == 0) slot.generation = 1;  // 0 is the null generation
  return {index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  auto& slots = Slots();
  if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  ++slots[id.index].generation;  // stale handles stop resolving at once
  if (slots[id.index].generation == 0) slots[id.index].generation = 1;
  FreeSlots().push_back(id.index);
}

Object* ObjectRegistry::Resolve(ObjectId id) {
  if (id.IsNull()) return nullptr;
  auto& slots = Slots();
  if (id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return Slots().size() - FreeSlots().size(); }

Object::Object() : m_id(ObjectRegistry::Register(this)) {}
Object::Object(const Object&) : m_id(ObjectRegistry::Register(this)) {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { ObjectRegistry::Unregister(m_id); }

}  // namespace engine
