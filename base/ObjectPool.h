#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/Transform.h"

namespace riftguard {

// A first-in first-out pool of scene objects made from one template: a live
// template object, or a template resource path. Main thread only.
class ObjectPool {
 public:
  ObjectPool(const engine::GameObject& templateObject, engine::Transform* parent);
  ObjectPool(std::string path, engine::Transform* parent);

  // The oldest pooled object as it was put (still inactive; the caller
  // activates it), else a new object under the parent; null when a new one
  // cannot be made. Pooled objects destroyed meanwhile are passed over.
  engine::GameObject* Get();
  // Deactivates go and queues it; null is ignored.
  void Put(engine::GameObject* go);
  // Destroys every pooled object (at the end of the frame) and empties the pool.
  void Clear();
  std::size_t Count() const { return m_pool.size(); }

 private:
  engine::GameObject* MakeNew();

  std::deque<engine::Handle<engine::GameObject>> m_pool;
  engine::Handle<engine::GameObject> m_template;
  std::string m_templatePath;
  engine::Handle<engine::Transform> m_parentTran;
};

}  // namespace riftguard
