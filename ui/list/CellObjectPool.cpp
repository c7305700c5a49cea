/*
 * Recycles cell objects: Put hides and queues them, and Get returns the oldest one still alive,
 * cloning the template when none is left.
 */
#include "ui/list/CellObjectPool.h"

#include "engine/core/object/World.h"

namespace riftguard {

engine::GameObject* CellObjectPool::Get() {
  while (!m_waiting.empty()) {
    // Objects destroyed while waiting are dropped here, so WaitingCount may include them until
    // then.
    engine::GameObject* object = m_waiting.front().Get();
    m_waiting.pop_front();
    if (object && object->IsAlive()) return object;
  }
  engine::GameObject* original = m_template.Get();
  return original ? &original->GetWorld().Clone(*original) : nullptr;
}

void CellObjectPool::Put(engine::GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  m_waiting.emplace_back(object);
}

void CellObjectPool::Clear() {
  for (const auto& handle : m_waiting)
    if (engine::GameObject* object = handle.Get(); object && object->IsAlive()) object->GetWorld().Destroy(*object);
  m_waiting.clear();
}

}  // namespace riftguard
