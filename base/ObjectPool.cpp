/*
 * Recycles scene objects through a queue of handles: Put() switches one off and appends it, Get()
 * takes from the front and turns to MakeNew() when nothing usable is left.
 */
#include "base/ObjectPool.h"

#include <utility>

#include "engine/core/object/World.h"
#include "base/DLog.h"
#include "base/ResLoader.h"

namespace riftguard {

ObjectPool::ObjectPool(const engine::GameObject& templateObject, engine::Transform* parent)
    : m_template(&templateObject), m_parentTran(parent) {}

ObjectPool::ObjectPool(std::string path, engine::Transform* parent)
    : m_templatePath(std::move(path)), m_parentTran(parent) {}

engine::GameObject* ObjectPool::Get() {
  // A handle whose object was destroyed reads as null, so it is dropped and the next one tried.
  while (!m_pool.empty()) {
    engine::GameObject* pooled = m_pool.front().Get();
    m_pool.pop_front();
    if (pooled) return pooled;
  }
  return MakeNew();
}

engine::GameObject* ObjectPool::MakeNew() {
  engine::Transform* parent = m_parentTran.Get();
  // A non-empty path wins; only an empty one goes on to the live template object.
  if (!m_templatePath.empty()) return ResLoader::LoadAndInstantiate(m_templatePath, parent);
  const engine::GameObject* original = m_template.Get();
  if (!original) {
    DLog::Error("对象池的模板对象已被销毁");
    return nullptr;
  }
  return &original->GetWorld().Clone(*original, parent);
}

void ObjectPool::Put(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  m_pool.emplace_back(go);
}

void ObjectPool::Clear() {
  for (const auto& handle : m_pool)
    if (engine::GameObject* go = handle.Get()) go->GetWorld().Destroy(*go);
  m_pool.clear();
}

}  // namespace riftguard
