#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace riftguard {

// A static callback list of the shell ("invoked only when set"): listeners
// run in registration order; the token removes one. A listener removed
// while the list runs is not called; one added waits for the next time.
template <class... Args>
class Multicast {
 public:
  using Token = std::uint64_t;

  Token Add(std::function<void(Args...)> listener) {
    m_entries.push_back({++m_lastToken, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
    return m_lastToken;
  }
  void Remove(Token token) {
    std::erase_if(m_entries, [token](const Entry& e) { return e.token == token; });
  }
  void Clear() { m_entries.clear(); }
  bool IsSet() const { return !m_entries.empty(); }

  void Invoke(Args... args) {
    const std::vector<Entry> snapshot = m_entries;
    for (const Entry& e : snapshot) {
      const bool stillListed =
          std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& x) { return x.token == e.token; });
      if (stillListed) (*e.listener)(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    std::shared_ptr<std::function<void(Args...)>> listener;
  };
  std::vector<Entry> m_entries;
  Token m_lastToken = 0;
};

}  // namespace riftguard
