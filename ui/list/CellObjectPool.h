#pragma once
#include <deque>

#include "engine/core/object/GameObject.h"

namespace riftguard {

// Spare cell objects, oldest first, and the template that new ones copy.
class CellObjectPool {
 public:
  explicit CellObjectPool(engine::GameObject& cellTemplate) : m_template(&cellTemplate) {}

  // The oldest waiting object, or a new copy of the template (null once the
  // template is gone).
  engine::GameObject* Get();
  // Hides the object and queues it.
  void Put(engine::GameObject* object);
  // Destroys every waiting object.
  void Clear();
  std::size_t WaitingCount() const { return m_waiting.size(); }

 private:
  engine::Handle<engine::GameObject> m_template;
  std::deque<engine::Handle<engine::GameObject>> m_waiting;
};

}  // namespace riftguard
