#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object/Object.h"
#include "base/Singleton.h"

namespace riftguard {

// The arguments of one message, in the order the sender lists them. Each is
// read back with std::any_cast to the type the message documents.
using MessageData = std::vector<std::any>;
using MessageEvent = std::function<void(const MessageData& data)>;

// Identifies a registration the way its owner will name it again when it
// unregisters: the owning object and the operation it registered.
struct ListenerKey {
  const void* owner = nullptr;
  const void* operation = nullptr;
  friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

// The game's message bus, keyed by message name (see MessageType). Main
// thread only. Callbacks run synchronously in registration order.
//
// Registrations are usually an owner's member function:
//   EventManager::Instance().AddListener<&ShopView::OnReward>(MessageType::AD_REWARD_ISSUED, this);
//   EventManager::Instance().RemoveListener<&ShopView::OnReward>(MessageType::AD_REWARD_ISSUED, this);
// Both name the same (owner, operation) key, so removal finds the
// registration without the owner having to store anything. An owner that is
// an engine object (a component) is held by handle and skipped once it is
// destroyed.
class EventManager : public Singleton<EventManager> {
 public:
  // The key of Owner's member function Method registered by owner.
  template <auto Method>
  static ListenerKey KeyOf(const void* owner) {
    return {owner, &OperationTag<Method>::id};
  }

  // Appends a registration under messageType.
  void AddListener(std::string_view messageType, ListenerKey key, MessageEvent en);
  template <auto Method, class Owner>
  void AddListener(std::string_view messageType, Owner* owner);

  // Removes the last registration with this key; the name's entry goes when
  // nothing is left. Unknown names and keys are ignored.
  void RemoveListener(std::string_view messageType, ListenerKey key);
  template <auto Method, class Owner>
  void RemoveListener(std::string_view messageType, Owner* owner) {
    RemoveListener(messageType, KeyOf<Method>(owner));
  }

  // Calls the callbacks registered under messageType when the send begins;
  // registrations changed by a callback take effect from the next send.
  void SendMessage(std::string_view messageType, const MessageData& data = {});

  bool HasListener(std::string_view messageType) const { return m_allListener.contains(messageType); }
  void Clear() { m_allListener.clear(); }

 private:
  friend class Singleton<EventManager>;
  EventManager() = default;

  template <auto Method>
  struct OperationTag {
    static inline char id = 0;  // its address names Method
  };
  struct Registration {
    ListenerKey key;
    MessageEvent callback;
  };
  // Each list is replaced, never changed in place, so a send keeps the list
  // it started with.
  using RegistrationList = std::shared_ptr<const std::vector<Registration>>;

  std::map<std::string, RegistrationList, std::less<>> m_allListener;
};

template <auto Method, class Owner>
void EventManager::AddListener(std::string_view messageType, Owner* owner) {
  MessageEvent call;
  if constexpr (std::is_base_of_v<engine::Object, Owner>) {
    call = [handle = engine::Handle<Owner>(owner)](const MessageData& data) {
      if (Owner* alive = handle.Get()) std::invoke(Method, alive, data);
    };
  } else {
    call = [owner](const MessageData& data) { std::invoke(Method, owner, data); };
  }
  AddListener(messageType, KeyOf<Method>(owner), std::move(call));
}

}  // namespace riftguard
