#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Subscription.h"

namespace riftguard {

// A static callback list of the shell ("invoked only when set"): listeners
// run in registration order; each stays while the Subscription that Add
// returned lives. A listener removed while the list runs is not called; one
// added waits for the next time.
template <class... Args>
class Multicast {
 public:
  Multicast() = default;
  // A copy (on a cloned object) starts with no listeners: each handle belongs
  // to the list it came from, and the copy's owner subscribes to it itself.
  Multicast(const Multicast&) {}
  Multicast& operator=(const Multicast&) = delete;

  [[nodiscard]] Subscription Add(std::function<void(Args...)> listener) {
    // Made on first use, so the static lists need no start-up code.
    if (!m_list) m_list = std::make_shared<Listeners>();
    m_list->entries.push_back(std::make_shared<Entry>(Entry{++m_list->lastId, std::move(listener)}));
    return Subscription(m_list, m_list->lastId);
  }
  void Clear() {
    if (m_list) m_list->Clear();
  }
  bool IsSet() const { return m_list && !m_list->entries.empty(); }

  void Invoke(Args... args) {
    if (!IsSet()) return;
    const std::vector<std::shared_ptr<Entry>> snapshot = m_list->entries;
    for (const std::shared_ptr<Entry>& e : snapshot)
      if (e->listed) e->listener(args...);
  }

 private:
  struct Entry {
    std::uint64_t id;
    std::function<void(Args...)> listener;
    bool listed = true;  // false once removed, for a run already under way
  };

  class Listeners final : public ListenerList {
   public:
    // A run under way when a list goes calls nobody after it.
    ~Listeners() override {
      for (const std::shared_ptr<Entry>& e : entries) e->listed = false;
    }
    void Remove(std::uint64_t id) override {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->id != id) continue;
        // The listener dies after the list is whole again: its captures may
        // hold handles that remove themselves too.
        const std::shared_ptr<Entry> removed = std::move(*it);
        removed->listed = false;
        entries.erase(it);
        return;
      }
    }
    void Clear() {
      const std::vector<std::shared_ptr<Entry>> removed = std::exchange(entries, {});
      for (const std::shared_ptr<Entry>& e : removed) e->listed = false;
    }

    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
  };

  std::shared_ptr<Listeners> m_list;
};

}  // namespace riftguard
