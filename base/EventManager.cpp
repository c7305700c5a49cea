/*
 * Keeps a list of callbacks for each message name and calls them in turn on a send. Adding and
 * removing build a changed copy and put it in the map, so a send under way goes on with the list
 * it holds.
 */
#include "base/EventManager.h"

#include <utility>

namespace riftguard {

void EventManager::AddListener(std::string_view messageType, ListenerKey key, MessageEvent en) {
  auto it = m_allListener.find(messageType);
  auto list = it == m_allListener.end() ? std::make_shared<std::vector<Registration>>()
                                        : std::make_shared<std::vector<Registration>>(*it->second);
  list->push_back({key, std::move(en)});
  if (it == m_allListener.end())
    m_allListener.emplace(std::string(messageType), std::move(list));
  else
    it->second = std::move(list);
}

void EventManager::RemoveListener(std::string_view messageType, ListenerKey key) {
  auto it = m_allListener.find(messageType);
  if (it == m_allListener.end()) return;
  const std::vector<Registration>& current = *it->second;
  // The test comes before the decrement, so the unsigned index ends cleanly after 0.
  for (std::size_t i = current.size(); i-- > 0;) {
    if (current[i].key != key) continue;
    if (current.size() == 1) {
      // HasListener looks only for the name, so an empty list must not stay behind.
      m_allListener.erase(it);
      return;
    }
    auto list = std::make_shared<std::vector<Registration>>(current);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    it->second = std::move(list);
    return;
  }
}

void EventManager::SendMessage(std::string_view messageType, const MessageData& data) {
  auto it = m_allListener.find(messageType);
  if (it == m_allListener.end()) return;
  // Holding the pointer keeps the list alive even if a callback clears the map; a callback removed
  // during the send is still called.
  const RegistrationList snapshot = it->second;
  for (const Registration& registration : *snapshot)
    if (registration.callback) registration.callback(data);
}

}  // namespace riftguard
