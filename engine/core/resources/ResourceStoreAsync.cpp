#include "engine/core/resources/ResourceStore.h"

#include <algorithm>

#include "engine/core/app/Log.h"

namespace engine {
namespace {

class LoadOperation final : public IAsyncOperation {
 public:
  bool IsDone() const override { return m_done; }
  float Progress() const override { return m_done ? 1.f : 0.f; }
  void Finish() { m_done = true; }

 private:
  bool m_done = false;
};

}  // namespace

std::shared_ptr<IAsyncOperation> ResourceStore::Defer(std::function<void()> answer) {
  auto operation = std::make_shared<LoadOperation>();
  m_pending.push_back({Tick() + 1, [operation, answer = std::move(answer)] {
                         answer();
                         operation->Finish();
                       }});
  return operation;
}

std::shared_ptr<IAsyncOperation> ResourceStore::InstantiateAsync(World& world, std::string path, Transform* parent,
                                                                  std::function<void(GameObject*)> done) {
  // A handle, not the pointer: the parent may be destroyed before the answer.
  return Defer([this, &world, path = std::move(path), hadParent = parent != nullptr, parentHandle = Handle<Transform>(parent),
                done = std::move(done)] {
    Transform* under = parentHandle.Get();
    GameObject* root = nullptr;
    if (hadParent && !under) {
      LogWarning("Not instantiating '" + path + "': its parent was destroyed before the load");
    } else {
      root = Instantiate(world, path, under);
    }
    if (done) done(root);
  });
}

void ResourceStore::Update() {
  ++m_updateCount;
  const std::uint64_t now = Tick();
  // Due ticks never decrease along the queue. Loads requested by the answers
  // below join the queue behind them and wait for a later update.
  const auto firstLater = std::find_if(m_pending.begin(), m_pending.end(),
                                       [now](const PendingLoad& load) { return load.dueTick > now; });
  std::vector<PendingLoad> due(std::make_move_iterator(m_pending.begin()), std::make_move_iterator(firstLater));
  m_pending.erase(m_pending.begin(), firstLater);
  for (PendingLoad& load : due) load.answer();
}

}  // namespace engine
