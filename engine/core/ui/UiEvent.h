#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of one UiEvent, for removing it later.
struct ListenerToken {
  std::uint64_t id = 0;  // 0 names nothing
  friend bool operator==(ListenerToken, ListenerToken) = default;
};

// A list of callbacks a widget calls (onClick, onValueChanged). Listeners
// run in the order they were added. One removed while the event runs is not
// called; one added while it runs waits for the next time. Listeners belong
// to the widget they were added to: a copy of the widget (World::Clone)
// starts with none.
template <class... Args>
class UiEvent {
 public:
  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  ListenerToken AddListener(std::function<void(Args...)> listener) {
    const ListenerToken token{++m_lastId};
    m_listeners.push_back({token, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
    return token;
  }
  // False when the token names no listener of this event.
  bool RemoveListener(ListenerToken token) {
    const auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                                 [&](const Entry& e) { return e.token == token; });
    if (it == m_listeners.end()) return false;
    m_listeners.erase(it);
    return true;
  }
  void RemoveAllListeners() { m_listeners.clear(); }
  std::size_t ListenerCount() const { return m_listeners.size(); }

  void Invoke(Args... args) {
    std::vector<ListenerToken> tokens;
    tokens.reserve(m_listeners.size());
    for (const Entry& e : m_listeners) tokens.push_back(e.token);
    for (ListenerToken token : tokens) {
      const auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                                   [&](const Entry& e) { return e.token == token; });
      if (it == m_listeners.end()) continue;
      // Shared, not copied: a listener may remove itself while it runs, and
      // one that keeps state (a counter) must see its own state next time.
      const auto listener = it->listener;
      (*listener)(args...);
    }
  }

 private:
  struct Entry {
    ListenerToken token;
    std::shared_ptr<std::function<void(Args...)>> listener;
  };
  std::vector<Entry> m_listeners;
  std::uint64_t m_lastId = 0;
};

}  // namespace engine
