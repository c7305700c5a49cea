#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Identity of a live engine object. The generation changes every time a slot
// is reused, so a stale id never resolves to a newer object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  bool IsNull() const { return generation == 0; }
  std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | index; }
  static ObjectId FromPacked(std::uint64_t v) {
    return {static_cast<std::uint32_t>(v & 0xffffffffu), static_cast<std::uint32_t>(v >> 32)};
  }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;
class Component;
class GameObject;

// `object` as a T, or null; defined with Component, so handles to
// components and game objects need no dynamic_cast.
template <class T>
T* ObjectAs(Object* object);

// Process-wide table from ids to live objects; all game logic runs on the
// main thread, so it needs no lock.
class ObjectRegistry {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  // Inline: every frame's update walks resolve each listed component.
  static Object* Resolve(ObjectId id) {
    // A live slot's generation is never 0, so a null id matches none.
    if (id.index >= s_slots.size()) return nullptr;
    const Slot& slot = s_slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static std::size_t LiveCount() { return s_slots.size() - s_freeSlots.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  // Constant-initialised, so objects made during static start-up find them ready.
  static inline std::vector<Slot> s_slots;
  static inline std::vector<std::uint32_t> s_freeSlots;
};

// Base of every object a handle can name (game objects and components).
class Object {
 public:
  Object();
  Object(const Object&);             // a copy is a new object with its own id
  Object& operator=(const Object&);  // identity is never assigned
  virtual ~Object();

  ObjectId Id() const { return m_id; }
  // What this object is, without a dynamic_cast.
  virtual Component* AsComponent() { return nullptr; }
  virtual GameObject* AsGameObject() { return nullptr; }

 private:
  ObjectId m_id;
};

// Weak, generation-checked reference. Reads empty once the object is gone,
// so it is safe to keep across frames, in timers, callbacks and queries.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* object) : m_id(object ? object->Id() : ObjectId{}) {}
  explicit Handle(ObjectId id) : m_id(id) {}

  T* Get() const { return ObjectAs<T>(ObjectRegistry::Resolve(m_id)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return m_id; }
  void Reset() { m_id = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.m_id == b.m_id; }

 private:
  ObjectId m_id;
};

}  // namespace engine
