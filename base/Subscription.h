#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace riftguard {

// A list that hands out listener ids and takes a listener off by its id.
class ListenerList {
 public:
  virtual ~ListenerList() = default;
  virtual void Remove(std::uint64_t id) = 0;
};

// One listener on a list (a Multicast): destroying or resetting it takes the
// listener off, so an owner that goes away (or a test that fails half-way)
// leaves no callback behind. The link to the list is weak: a list cleared or
// gone first makes the handle harmless, whichever of them dies first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<ListenerList> list, std::uint64_t id) : m_list(std::move(list)), m_id(id) {}
  Subscription(Subscription&& other) noexcept : m_list(std::move(other.m_list)), m_id(std::exchange(other.m_id, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      m_list = std::move(other.m_list);
      m_id = std::exchange(other.m_id, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Takes the listener off now; later resets do nothing.
  void Reset() {
    // Emptied before the call: the listener's own captures may reset this handle again.
    const std::weak_ptr<ListenerList> list = std::exchange(m_list, {});
    const std::uint64_t id = std::exchange(m_id, 0);
    if (const std::shared_ptr<ListenerList> alive = list.lock()) alive->Remove(id);
  }

 private:
  std::weak_ptr<ListenerList> m_list;
  std::uint64_t m_id = 0;
};

}  // namespace riftguard
